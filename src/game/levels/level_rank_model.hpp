// The ranking of the player's experience rank among 49 made-up rivals. The rivals' ranks are a fixed table;
// their names, pictures and frames are drawn once per install and kept in "/level_rank_list" in the data folder.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/core/base_singleton.hpp"
#include "game/levels/game_player.hpp"

namespace fh::game {

class LevelRankModel : public BaseSingleton<LevelRankModel> {
 public:
  static constexpr std::size_t kRivals = 49;
  // The rivals' shown ranks from first to last place.
  static constexpr std::array<int, kRivals> levels = {
      104, 99, 44, 40, 39, 39, 39, 34, 33, 31, 30, 30, 30, 30, 30, 24, 24, 22, 21, 19, 19, 19, 18, 18, 18,
      17,  17, 15, 14, 13, 13, 11, 10, 9,  8,  7,  7,  7,  6,  5,  4,  3,  2,  1,  1,  1,  1,  1,  1};

  // The ranks by place, with the player's place in userIndex: the first place whose rank is below the
  // player's shown rank. Below every rival, the player's 0-based rank is appended as a 50th entry.
  [[nodiscard]] std::vector<int> GetTopListLevels();
  [[nodiscard]] int userIndex() const { return userIndex_; }

  // The rivals from the file; new ones, written at once, when the file is missing or damaged.
  std::vector<GamePlayer> LevelRankListReserialize();
  void LevelRankListSerialize(const std::vector<GamePlayer>& players);
  [[nodiscard]] static std::string FilePath();

  // One row of the ranking as the panel shows it: place from 1, rank, and which rival it shows (-1 for the
  // player's own row).
  struct Row {
    int place = 0;
    int rank = 0;
    int rival = -1;
  };
  [[nodiscard]] std::vector<Row> Rows();
  // Where the list scrolls to for the player's place: 1 the top, 0 the bottom.
  [[nodiscard]] static float ScrollTarget(int userIndex);

 private:
  int userIndex_ = 0;
};

}  // namespace fh::game
