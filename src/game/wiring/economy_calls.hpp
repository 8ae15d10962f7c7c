// What the economy's panels and models ask of the screens around a level: the finish view's queue of win
// panels and its pop-up chain. Defined once, in economy_calls.cpp.
#pragma once
#include "game/ui/ui_panel_type.hpp"

namespace fh::game::wiring {

void QueueWinPanel(UIPanelType panel);   // shown after the won level, one at a time
void RemoveWinPanel(UIPanelType panel);  // the panel has closed: the next one shows
void RunFinishChain();                   // the finish view's pop-up chain, once

}  // namespace fh::game::wiring
