// Where the core reaches code that is built on top of it: the store panel, sound effects, the first-run
// grants of farm tools and boosters, the research bonus and the game clock.
//
// The grants start as the real thing (the farm's tool models and the booster model); the other hooks start
// with a working stand-in (the clock is the device clock, the research bonus is 0, the panel and the sound do
// nothing) and are replaced by the subsystem that owns the real thing.
#pragma once
#include <functional>
#include <string_view>

#include "platform/clock.hpp"

namespace fh::game {

struct CoreHooks {
  std::function<void()> openStore;                        // a coin or gem charge was refused
  std::function<void(std::string_view clip)> playEffect;  // e.g. "spend_coins"
  std::function<void(int count)> setPickCount;            // "pick_count"
  std::function<void(int count)> setShovelCount;          // "shovel_count"
  std::function<void(int count)> setSickleCount;          // "Sickle_count"
  std::function<void(int count)> addBonusUndoBoosters;    // counted, and marked as newly added
  // The bonus percent of research item `item` of colour `colour` (0 green, 1 blue, 2 red) at its stored level.
  std::function<float(int colour, int item)> researchBonusPercent;
  std::function<platform::Ticks()> gameNow;  // the game clock (network time when it arrived)
};

// The live hooks. Assign a member to replace a stand-in; ResetCoreHooks brings all stand-ins back.
CoreHooks& Hooks();
void ResetCoreHooks();

}  // namespace fh::game
