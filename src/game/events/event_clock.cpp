/*
 * Gives the day-based events one source for time, progress and test mode. GameNow and DeviceNow
 * both read the engine context's clock, and GameDay is the civil date of that same instant.
 */
#include "game/events/event_clock.hpp"

#include <iostream>

#include "engine/context.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game::events {

platform::Ticks GameNow() { return DeviceNow(); }

platform::CivilTime GameDay() { return platform::CivilFromTicks(GameNow()); }

platform::Ticks DeviceNow() { return engine::Ctx().clock->Now(); }

bool NetworkTimeReady() {
  // The test function, when set, decides alone; TimeManager is not consulted.
  if (networkTimeForTests) return networkTimeForTests();
  return TimeManager::Exists() && TimeManager::Instance().isNetworkTimeReady;
}

int OpenLevels() { return LevelDataManager::Instance().OpenLevelsCount(); }

bool TestMode() { return GameSwitches::isTestMode; }

platform::Ticks Midnight(platform::Ticks at) {
  const platform::CivilTime c = platform::CivilFromTicks(at);
  return platform::TicksFromCivil(c.year, c.month, c.day, 0, 0, 0);
}

int SecondsToMidnight(platform::Ticks at) {
  const platform::CivilTime c = platform::CivilFromTicks(at);
  // At 23:59:50 this leaves 10 seconds; at exactly 00:00:00 it gives the full 86400, not 0.
  const int left = 86400 - (c.hour * 3600 + c.minute * 60 + c.second);
  return left < 0 ? 0 : left;
}

void DebugLog(const char* line) {
  if (TimeManager::log) {
    TimeManager::log(line);
    return;
  }
  std::clog << line << '\n';
}

}  // namespace fh::game::events
