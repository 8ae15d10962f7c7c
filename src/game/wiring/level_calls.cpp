#include "game/wiring/level_calls.hpp"

#include "game/cardplay/view_finish_controller.hpp"
#include "game/core/saturating.hpp"
#include "game/economy/game_items.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/levels/ui/user_level_view.hpp"

namespace fh::game::wiring {

void GrantReward(GameItem item, int count) { GameItems::AddItem(item, count); }

void AddSickles(int count) {
  auto& sickles = SickleItemModel::Instance();
  sickles.SetCount(SaturatingAdd(sickles.Count(), count));
}

void RankGained() {
  // The tally's rank fragments land while the maps and their badges are hidden.
  if (!UserLevel::AnyShowing()) ViewFinishController::AddWinPanels(UIPanelType::UILevelUp);
}

}  // namespace fh::game::wiring
