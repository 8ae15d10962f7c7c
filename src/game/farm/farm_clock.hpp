// The farm's view of the game clock: every timed farm rule is judged by it.
#pragma once
#include <charconv>
#include <string>
#include <string_view>

#include "engine/context.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "platform/clock.hpp"

namespace fh::game::farm {

[[nodiscard]] inline platform::Ticks Now() { return TimeManager::Instance().dateTime; }
[[nodiscard]] inline bool NetworkTimeReady() { return TimeManager::Instance().isNetworkTimeReady; }
[[nodiscard]] inline bool TestMode() { return GameSwitches::isTestMode; }
inline constexpr platform::Ticks kTicksPerSecond = platform::kTicksPerSecond;

// A stored instant with its sign as written ("0" when absent or unreadable): some rules treat a negative
// instant differently from none.
[[nodiscard]] inline platform::Ticks ReadSignedTicks(std::string_view key) {
  const std::string text = engine::Ctx().prefs->GetString(key, "0");
  platform::Ticks value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace fh::game::farm
