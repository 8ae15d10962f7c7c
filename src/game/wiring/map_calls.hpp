// What the maps and their panels ask of the screens around a level and of the events: the level-up panel
// leaving the finish view's queue of win panels, and the ten-win reward's debt paid. Defined once, in
// map_calls.cpp.
#pragma once

namespace fh::game::wiring {

void LevelUpLeavesWinQueue();
void TenWinChestPaid();  // clears the debt of the ten-win reward

}  // namespace fh::game::wiring
