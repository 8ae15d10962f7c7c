// The weekly race: the levels the player passed for the first time this week against 25 made-up rivals whose
// counts climb through the week from a fixed table, by the hour. It grants nothing; the finish chain shows it.
// The rivals' identities and each week's order of rows are kept in record files of the data folder; a file
// that cannot be read as the expected list is made again.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/core/base_singleton.hpp"
#include "game/levels/game_player.hpp"

namespace fh::game {

class WeeklyRaceModel : public BaseSingleton<WeeklyRaceModel> {
 public:
  static constexpr int kRivals = 25;
  static constexpr int kOpenLevels = 18;  // shown above this many open levels
  static const std::array<std::array<int, kRivals>, 7> dailyRanks;

  int userIndex = 0;  // the player's place (0-based) found by the last GetCurrentTopList

  [[nodiscard]] bool IsValid() const;
  // The week value of a day of the year: whole weeks since the year began, 0 for days 1 to 6.
  [[nodiscard]] static int WeekOf(int dayOfYear) { return dayOfYear / 7; }
  [[nodiscard]] static std::string WeeklyKey();
  [[nodiscard]] int GetUserPassedLevelThisWeek() const;
  void NotifyPassNewLevel();
  // The rivals' counts at a day of the week (Sunday 0) and hour.
  [[nodiscard]] static std::array<int, kRivals> RivalCounts(int dayOfWeek, int hour);
  // The 26 counts in place order with the player inserted; sets userIndex.
  std::vector<int> GetCurrentTopList();

  std::vector<GamePlayer> GamePlayerListReserialize();
  void GamePlayerListSerialize(const std::vector<GamePlayer>& players);
  std::vector<int> RankPlayerListReserialize();
  void RankListSerialize(const std::vector<int>& order);
  void ClearData();

  [[nodiscard]] static std::string PlayersPath();
  [[nodiscard]] static std::string RankPath(int week);
  // A week's order list: 0 to 24 shuffled by swaps from p to 23, so the last stays 24.
  [[nodiscard]] static std::vector<int> NewOrder();
  // An order list is a permutation of 0 to 24.
  [[nodiscard]] static bool IsOrder(const std::vector<int>& order);
};

}  // namespace fh::game
