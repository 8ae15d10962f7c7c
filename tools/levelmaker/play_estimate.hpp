// A quick player for tuning: it plays a level's random deals by the board's rules, seeing only the face-up cards
// and using no boosters beyond the level's own free jokers. The level maker tunes with whichever measure it is
// given; this one stands in where no other is linked.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/levels/pyramid_level.hpp"

namespace fh::levelmaker {

struct PlayStats {
  int plays = 0;
  int wins = 0;
  std::vector<int> winScores;  // the final score of every win, in play order
  [[nodiscard]] double WinRate() const { return plays > 0 ? static_cast<double>(wins) / plays : 0.0; }
};

using Measure = std::function<PlayStats(const game::PyramidLevel&, int plays, std::uint64_t seed)>;

[[nodiscard]] PlayStats EstimatePlay(const game::PyramidLevel& level, int plays, std::uint64_t seed);

}  // namespace fh::levelmaker
