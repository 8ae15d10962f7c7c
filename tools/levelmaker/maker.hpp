// The level maker's plan: which layout and which obstacles each level gets (the curriculum), where the obstacles
// go on the layout, and the stock size and star scores tuned from measured play.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <functional>
#include "layouts.hpp"

#include "game/levels/pyramid_level.hpp"

namespace fh::levelmaker {

struct PlayStats {
  int plays = 0;
  int wins = 0;
  std::vector<int> winScores;  // the final score of every win
  [[nodiscard]] double WinRate() const { return plays > 0 ? static_cast<double>(wins) / plays : 0.0; }
};

// Plays a level (with its number) `plays` times from `seed`, as a player who sees only the face-up cards and
// uses no bought booster. Called from several threads at once.
using Measure = std::function<PlayStats(const game::PyramidLevel&, int number, int plays, std::uint64_t seed)>;

enum class Feature {
  Gold,
  Joker,
  Bandage,
  KeyGray,
  KeyBlue,
  KeyGreen,
  KeyRed,
  KeyPurple,
  MossGreen,
  MossRed,
  Arrow,
  Leaves,
  Chain,
  Lucky,
  RunTarget,
  Blue,
  Count,
};
[[nodiscard]] const char* FeatureName(Feature feature);
// The level on which a feature first appears, alone.
[[nodiscard]] int IntroLevel(Feature feature);

struct LevelPlan {
  int number = 0;
  int layout = 0;  // index into the library
  std::vector<Feature> features;
  bool intro = false;    // the level that brings in a new obstacle
  double targetWin = 0;  // the wanted share of won plays
  game::PyramidLevel level;
  PlayStats stats;                     // measured at the chosen stock
  std::array<double, 3> starShares{};  // of the wins, the share reaching one, two, three stars
};

struct MakerOptions {
  std::uint64_t seed = 2027;
  int levels = 500;
  int plays = 500;
  int threads = 8;
};

// The wanted win share of a level: at least 0.9 up to level 10, easing to about 0.55 by 100 and 0.40 by 500, in
// waves where an easy level follows a hard one, never below 0.25.
[[nodiscard]] double TargetWinRate(int level, bool intro);

// Lays out every level: layout, obstacles and their places. Levels with a guided layout keep it.
// Levels that `measure` finds too hard even with the largest stock are laid out again.
[[nodiscard]] std::vector<LevelPlan> PlanLevels(const std::vector<Layout>& layouts, const Measure& measure,
                                                const MakerOptions& options);

// Makes sure every cell code appears somewhere: changes one card on late levels for each code not used yet.
void UseEveryCode(std::vector<LevelPlan>& plans);

// Chooses each level's stock size and star scores from play measured with `measure`.
void TuneLevels(std::vector<LevelPlan>& plans, const Measure& measure, const MakerOptions& options);

// The star scores from the scores of won plays: about 95% of wins earn one star, 55% two and 20% three.
[[nodiscard]] std::array<int, 3> StarsFromWins(std::vector<int> winScores);

}  // namespace fh::levelmaker
