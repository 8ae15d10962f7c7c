// The economy's panels and displays as template classes, and their places in the maps' pop-up chain, the host
// bridge, the board and the ways into a level.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterEconomyPanels(engine::Templates& t);
// Puts the panels into the other parts' hooks; safe to call again.
void LinkEconomyPanels();

}  // namespace fh::game
