// Why a rewarded video was asked for: the reward its answer grants. The names also form statistics texts.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace fh::game {

enum class VideoResquet {
  win_double = 0,
  failed_get_points = 1,
  get_one_life = 2,
  double_idle_cash = 3,
  double_output_by_rain = 4,
  add_three_cards = 5,
  retry_add_booster = 6,
  free_gems = 7,
  watch_add_3cards = 8,
  more_gems_chest = 9,
};

inline constexpr std::array<std::string_view, 10> kVideoResquetNames = {
    "win_double",      "failed_get_points", "get_one_life", "double_idle_cash", "double_output_by_rain",
    "add_three_cards", "retry_add_booster", "free_gems",    "watch_add_3cards", "more_gems_chest",
};

// The enumerator's name as spelled; a value outside the enumeration reads as its number.
inline std::string VideoResquetName(VideoResquet reason) {
  const auto value = static_cast<int>(reason);
  if (value >= 0 && value < static_cast<int>(kVideoResquetNames.size())) return std::string(kVideoResquetNames[value]);
  return std::to_string(value);
}

}  // namespace fh::game
