/*
 * Passes queueing, removal and the pop-up check straight to the finish view's static functions,
 * keeping no state here.
 */
#include "game/wiring/economy_calls.hpp"

#include "game/cardplay/view_finish_controller.hpp"

namespace fh::game::wiring {

void QueueWinPanel(UIPanelType panel) { ViewFinishController::AddWinPanels(panel); }
void RemoveWinPanel(UIPanelType panel) { ViewFinishController::RemoveWinPanels(panel); }
void RunFinishChain() { ViewFinishController::CheckPopUp(); }

}  // namespace fh::game::wiring
