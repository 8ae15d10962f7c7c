/*
 * Places the player in the fixed rank table and pairs each place with a rival. GetTopListLevels
 * sets `userIndex_` as it builds the list, so Rows calls it first and then reads the index.
 */
#include "game/levels/level_rank_model.hpp"

#include "engine/context.hpp"
#include "game/levels/user_level_model.hpp"

namespace fh::game {

std::vector<int> LevelRankModel::GetTopListLevels() {
  const int shown = UserLevelModel::Instance().level() + 1;
  std::vector<int> list(levels.begin(), levels.end());
  userIndex_ = static_cast<int>(kRivals);
  for (std::size_t i = 0; i < kRivals; ++i) {
    // Strictly below, so the player stands after rivals of equal rank: a shown rank of 30 passes
    // the five 30s and lands at index 15.
    if (levels[i] < shown) {
      userIndex_ = static_cast<int>(i);
      return list;
    }
  }
  // Reached only when the shown rank is 1 or less, as no rival is below 1.
  list.push_back(shown - 1);
  return list;
}

std::string LevelRankModel::FilePath() { return engine::Ctx().dataDir + "/level_rank_list"; }

std::vector<GamePlayer> LevelRankModel::LevelRankListReserialize() {
  if (auto players = ReadGamePlayers(FilePath(), kRivals)) return *players;
  std::vector<GamePlayer> players;
  players.reserve(kRivals);
  for (std::size_t i = 0; i < kRivals; ++i) players.push_back(GamePlayer::Random());
  LevelRankListSerialize(players);
  return players;
}

void LevelRankModel::LevelRankListSerialize(const std::vector<GamePlayer>& players) {
  WriteGamePlayers(FilePath(), players);
}

std::vector<LevelRankModel::Row> LevelRankModel::Rows() {
  const std::vector<int> ranks = GetTopListLevels();
  const int shown = UserLevelModel::Instance().level() + 1;
  std::vector<Row> rows;
  rows.reserve(ranks.size());
  for (int i = 0; i < static_cast<int>(ranks.size()); ++i) {
    if (i == userIndex_) {
      rows.push_back({i + 1, shown, -1});
    } else {
      // Rivals after the player's row move down one place, so row 16 shows rival 15 when the
      // player is at 15.
      rows.push_back({i + 1, ranks[static_cast<std::size_t>(i)], i < userIndex_ ? i : i - 1});
    }
  }
  return rows;
}

float LevelRankModel::ScrollTarget(int userIndex) {
  const int place = userIndex + 1;
  if (place <= 5) return 1.0f;
  if (place >= 46) return 0.0f;
  // Falls evenly between the two ends: index 5 gives 40/45, index 20 gives 25/45 and index 44
  // gives 1/45.
  return static_cast<float>(45 - userIndex) / 45.0f;
}

}  // namespace fh::game
