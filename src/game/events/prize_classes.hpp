// The jackpot's and the wheels' place in the game: their template classes, their one-second ticks and what the
// out-of-cards offer asks of the win-moves wheel.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterPrizeClasses(engine::Templates& t);
// Called with the kept objects at every boot, after the game clock exists.
void InstallPrizeHooks();

}  // namespace fh::game
