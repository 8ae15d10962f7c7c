// A fast player of the tri-peaks rules, for measuring how hard a level is. It deals a parsed level the way the
// game deals it, then plays the deal as a careful player would who sees only the face-up cards and uses no
// bought booster: it always plays a table card when one fits (the longest visible run first), taps bandaged
// cards before drawing, draws otherwise and, once stuck, spends the level's free jokers.
//
// The rules are a copy of the live board's, without its timing and pictures; a test plays the same deals on
// the real board and holds both to the same results.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/cardplay/card_model.hpp"
#include "game/levels/pyramid_level.hpp"

namespace fh::levelsim {

struct Options {
  // The level's number: levels below 5 always use their first fixed deal, and from level 8 a stock card may be
  // a lucky red or black card.
  int level = 100;
  // Earlier starts of the level: from level 5 on the n-th start uses the n-th fixed deal while there is one.
  int playTimes = 0;
  bool useFreeJokers = true;
};

// How one game ended.
struct GameResult {
  bool won = false;
  int score = 0;      // the final score: with the finish's 500 per card left when won
  int stars = 0;      // 0 to 3: the star targets the score passed (a lost game has none)
  int cardsLeft = 0;  // table cards left when the game ended (before the finish clears them)
  int stockLeft = 0;  // stock cards left when the game ended
  int draws = 0;      // stock cards turned, the opening draw included
  int moves = 0;      // table cards moved to the waste
  int longestRun = 0;
  int jokersUsed = 0;
  friend bool operator==(const GameResult&, const GameResult&) = default;
};

struct PlayStats {
  int plays = 0;
  int wins = 0;
  std::array<int, 4> stars{};  // wins by their star count: [1] one star, [2] two, [3] three ([0] none)
  std::vector<int> scores;     // the final score of every game, in play order
  std::vector<int> winScores;  // the final score of every won game, in play order

  [[nodiscard]] double WinRate() const { return plays ? static_cast<double>(wins) / plays : 0.0; }
  // The share of wins that earned at least `count` stars.
  [[nodiscard]] double StarShare(int count) const;
  // The score below which the given share of the games (0..1) lie.
  [[nodiscard]] int ScoreQuantile(double share, bool winsOnly = false) const;
};

// Plays one deal of the level drawn from `seed`.
[[nodiscard]] GameResult PlayOne(const game::PyramidLevel& level, std::uint64_t seed, const Options& options = {});

// Plays the level `plays` times, the n-th game on the deal of the n-th start (fixed deals in turn) with its
// own seed derived from `seed`.
[[nodiscard]] PlayStats Measure(const game::PyramidLevel& level, int plays, std::uint64_t seed, Options options = {});

// The seed of the n-th game of a measurement.
[[nodiscard]] std::uint64_t GameSeed(std::uint64_t seed, int n);

}  // namespace fh::levelsim
