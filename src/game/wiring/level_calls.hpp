// What the level models ask of the economy and the farm: the one rule that grants a reward of any kind, and
// the farm's sickle counter the level-up reward adds to. Defined once, in level_calls.cpp.
#pragma once
#include "game/economy/game_item.hpp"

namespace fh::game::wiring {

void GrantReward(GameItem item, int count);
void AddSickles(int count);

}  // namespace fh::game::wiring
