// The farm output factor that multiplies all farm income: the sum of the factors of the farm boosters running
// now, doubled (with the research bonus) while it rains; 1 when nothing runs.
#pragma once
#include <array>

#include "game/farm/booster_data_manager.hpp"

namespace fh::game {

inline constexpr std::array<int, kTimedBoosterTypes> kBoosterFactors = {2, 4, 5, 10, 20, 50, 100, 500};

struct FarmOutput {
  float totalTimes = 1.0f;                         // the factor
  float shownSum = 0.0f;                           // what the "x" label shows; hidden when not above 1
  std::array<bool, kTimedBoosterTypes> running{};  // the kinds whose run is on
  int runningCount = 0;
};

// Works out the factor from the boosters' runs and the rain as they stand on the game clock now.
[[nodiscard]] FarmOutput ComputeFarmOutput();

}  // namespace fh::game
