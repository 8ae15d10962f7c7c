/*
 * Builds hooks that add items through GameItems and sickles with a saturating sum, and keeps them
 * in one static object.
 */
#include "game/levels/level_hooks.hpp"

#include "game/core/saturating.hpp"
#include "game/economy/game_items.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::game {
namespace {

LevelHooks RealOnes() {
  LevelHooks hooks;
  hooks.addItem = [](GameItem item, int count) { GameItems::AddItem(item, count); };
  hooks.addSickles = [](int count) {
    auto& sickles = SickleItemModel::Instance();
    sickles.SetCount(SaturatingAdd(sickles.Count(), count));
  };
  return hooks;
}

}  // namespace

LevelHooks& LevelHooks::Live() {
  static LevelHooks hooks = RealOnes();
  return hooks;
}

// Assigns into the same object, so references taken from Live() stay valid.
void LevelHooks::Reset() { Live() = RealOnes(); }

}  // namespace fh::game
