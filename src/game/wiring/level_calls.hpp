// What the level models ask of the subsystems above them: the one rule that grants a reward of any kind, the
// farm's sickle counter the level-up reward adds to, and the way a gained rank reaches the level-up panel.
// Defined once, in level_calls.cpp.
#pragma once
#include "game/economy/game_item.hpp"

namespace fh::game::wiring {

void GrantReward(GameItem item, int count);
void AddSickles(int count);
// A rank was gained, after the model's own listeners: with no rank badge on screen to answer it, the level-up
// panel joins the finish view's queue of win panels.
void RankGained();

}  // namespace fh::game::wiring
