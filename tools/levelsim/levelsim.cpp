/*
 * Plays a level repeatedly in the model and gathers scores, wins and stars. Measure shares one
 * Layout among its games and gives each its own generator, seeded by GameSeed from the base seed
 * and the game's number; PlayOne plays a single game from a seed used as it is.
 */
#include "levelsim.hpp"

#include <algorithm>
#include <cmath>

#include "sim_game.hpp"

namespace fh::levelsim {

double PlayStats::StarShare(int count) const {
  if (wins == 0) return 0.0;
  int n = 0;
  // Counts the wins with at least `count` stars: for 2 it adds stars[2] and stars[3].
  for (int s = std::max(count, 0); s <= 3; ++s) n += stars[static_cast<std::size_t>(s)];
  return static_cast<double>(n) / wins;
}

int PlayStats::ScoreQuantile(double share, bool winsOnly) const {
  std::vector<int> sorted = winsOnly ? winScores : scores;
  if (sorted.empty()) return 0;
  std::sort(sorted.begin(), sorted.end());
  // Picks the nearest rank without blending: with 5 scores a share of 0.5 gives index 2, and with
  // 4 scores 1.5 rounds up to 2.
  const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
  return sorted[static_cast<std::size_t>(std::lround(at))];
}

std::uint64_t GameSeed(std::uint64_t seed, int n) {
  // splitmix64 of the pair, so neighbouring games share nothing.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(n) + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

GameResult PlayOne(const game::PyramidLevel& level, std::uint64_t seed, const Options& options) {
  auto layout = std::make_shared<const Layout>(level);
  platform::Random random(seed);
  Game game(level, layout, random, options);
  game.Open();
  return game.PlayOut();
}

PlayStats Measure(const game::PyramidLevel& level, int plays, std::uint64_t seed, Options options) {
  PlayStats stats;
  auto layout = std::make_shared<const Layout>(level);
  const int firstStart = options.playTimes;
  stats.scores.reserve(static_cast<std::size_t>(std::max(plays, 0)));
  for (int n = 0; n < plays; ++n) {
    platform::Random random(GameSeed(seed, n));
    // Rises by one per game, so the games count as successive starts, not as repeats of the same
    // one.
    options.playTimes = firstStart + n;
    Game game(level, layout, random, options);
    game.Open();
    const GameResult r = game.PlayOut();
    ++stats.plays;
    stats.scores.push_back(r.score);
    if (r.won) {
      ++stats.wins;
      ++stats.stars[static_cast<std::size_t>(r.stars)];
      stats.winScores.push_back(r.score);
    }
  }
  return stats;
}

}  // namespace fh::levelsim
