// The clocks the jackpot and the wheels are judged by: the game clock for refills and free spins, the device
// clock for the jackpot's like cooldown and its previous winner's time.
#pragma once
#include <charconv>
#include <string>
#include <string_view>

#include "engine/context.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "platform/clock.hpp"

namespace fh::game::prize {

[[nodiscard]] inline platform::Ticks GameNow() { return TimeManager::Instance().dateTime; }
[[nodiscard]] inline platform::Ticks DeviceNow() { return engine::Ctx().clock->Now(); }
[[nodiscard]] inline bool NetworkTimeReady() { return TimeManager::Instance().isNetworkTimeReady; }
[[nodiscard]] inline bool TestMode() { return GameSwitches::isTestMode; }

// A stored instant with its sign as written; "0" when absent or unreadable.
[[nodiscard]] inline platform::Ticks ReadSignedTicks(std::string_view key) {
  const std::string text = engine::Ctx().prefs->GetString(key, "0");
  platform::Ticks value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Seconds left of a period that began at the instant stored under `key`: 0 when none began or it is over,
// -1 when the stored instant is negative or not before the game clock (the clock was set back).
[[nodiscard]] inline int PeriodLeft(std::string_view key, long long periodSeconds) {
  const platform::Ticks start = ReadSignedTicks(key);
  if (start == 0) return 0;
  if (start < 0) return -1;
  const platform::Ticks now = GameNow();
  if (now <= start) return -1;
  const long long elapsed = (now - start) / platform::kTicksPerSecond;
  return elapsed < periodSeconds ? static_cast<int>(periodSeconds - elapsed) : 0;
}

}  // namespace fh::game::prize
