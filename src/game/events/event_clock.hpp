// What the day-based events read of the clocks and of the player's progress, in one place.
#pragma once
#include <functional>

#include "platform/clock.hpp"
#include "platform/system_clock.hpp"

namespace fh::game::events {

// The game clock (server time once it arrived).
[[nodiscard]] platform::Ticks GameNow();
[[nodiscard]] platform::CivilTime GameDay();
// The device's own clock.
[[nodiscard]] platform::Ticks DeviceNow();
// The configuration server's time has arrived in this run.
[[nodiscard]] bool NetworkTimeReady();
// Answers NetworkTimeReady in place of the game clock when set (tests of the rules without a clock object).
inline std::function<bool()> networkTimeForTests;
[[nodiscard]] int OpenLevels();
[[nodiscard]] bool TestMode();
// 00:00 of the civil date of an instant.
[[nodiscard]] platform::Ticks Midnight(platform::Ticks at);
// Seconds from an instant to the next 00:00.
[[nodiscard]] int SecondsToMidnight(platform::Ticks at);
// A line for the debug log.
void DebugLog(const char* line);

}  // namespace fh::game::events
