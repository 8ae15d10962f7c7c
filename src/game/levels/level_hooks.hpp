// Where the level models reach the economy and the farm: the one rule that grants a reward, and the sickle
// counter the level-up reward adds to. Both start as the real thing (GameItems::AddItem and the sickle
// model); tests put recorders in their place.
#pragma once
#include <functional>

#include "game/economy/game_item.hpp"

namespace fh::game {

struct LevelHooks {
  std::function<void(GameItem item, int count)> addItem;  // grants a reward of any kind
  std::function<void(int count)> addSickles;              // the farm's sickle counter

  // The live hooks. Assign a member to replace one; Reset brings the real ones back.
  static LevelHooks& Live();
  static void Reset();
};

}  // namespace fh::game
