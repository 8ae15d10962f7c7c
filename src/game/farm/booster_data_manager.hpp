// The farm boosters the player owns and runs: counted items of twelve kinds (eight income factors for a
// while, four instant cash amounts) in eight durations, and per factor kind one run on the game clock, kept as
// its start and its length. Using an item starts its kind's run, or lengthens the one running.
#pragma once
#include <array>
#include <string_view>

#include "game/core/action.hpp"

namespace fh::game {

enum class BOOSTER_TYPE {
  BOOSTER_2X = 0,
  BOOSTER_4X,
  BOOSTER_5X,
  BOOSTER_10X,
  BOOSTER_20X,
  BOOSTER_50X,
  BOOSTER_100X,
  BOOSTER_500X,
  BOOSTER_CASH1,
  BOOSTER_CASH2,
  BOOSTER_CASH30M,
  BOOSTER_CASH1H,
};
inline constexpr int kBoosterTypes = 12;
inline constexpr int kTimedBoosterTypes = 8;

enum class BOOSTER_TIME {
  BOOSTER_TIME_5M = 0,
  BOOSTER_TIME_10M,
  BOOSTER_TIME_1H,
  BOOSTER_TIME_4H,
  BOOSTER_TIME_8H,
  BOOSTER_TIME_12H,
  BOOSTER_TIME_7D,
  BOOSTER_TIME_NONE,
};
inline constexpr int kBoosterTimes = 7;  // the durations; NONE is the cash kinds'

[[nodiscard]] std::string_view BoosterTypeName(BOOSTER_TYPE type);
[[nodiscard]] std::string_view BoosterTimeName(BOOSTER_TIME time);

class BoosterDataManager {
 public:
  static BoosterDataManager& Instance();
  // Forgets the one manager (a new game in the same process).
  static void Reset();

  std::array<int, 8> boosterCosts{50, 300, 2000, 240, 1400, 2400, 400, 1600};
  std::array<int, kBoosterTimes> seconds{300, 600, 3600, 14400, 28800, 43200, 604800};
  std::array<int, 8> boosterStatus{};
  Action<> cashChangeAction;

  [[nodiscard]] int GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const;
  // Adds a signed count; refused (false, nothing stored) when the result would be below zero.
  bool ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time);
  // Seconds left of the kind's run; 0 when none runs.
  [[nodiscard]] double GetBoosterLeftTime(BOOSTER_TYPE type) const;
  void AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time);
  void CleanUp() { cashChangeAction.Clear(); }
};

}  // namespace fh::game
