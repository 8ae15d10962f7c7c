#include "game/wiring/map_calls.hpp"

#include "game/cardplay/view_finish_controller.hpp"
#include "game/events/quest_pass_levels_model.hpp"

namespace fh::game::wiring {

void LevelUpLeavesWinQueue() { ViewFinishController::RemoveWinPanels(UIPanelType::UILevelUp); }
void TenWinChestPaid() { QuestPassLevelsModel::Instance().SetLevelChestOwed(false); }

}  // namespace fh::game::wiring
