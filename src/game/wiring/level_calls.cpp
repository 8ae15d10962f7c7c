#include "game/wiring/level_calls.hpp"

#include "game/core/saturating.hpp"
#include "game/economy/game_items.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::game::wiring {

void GrantReward(GameItem item, int count) { GameItems::AddItem(item, count); }

void AddSickles(int count) {
  auto& sickles = SickleItemModel::Instance();
  sickles.SetCount(SaturatingAdd(sickles.Count(), count));
}

}  // namespace fh::game::wiring
