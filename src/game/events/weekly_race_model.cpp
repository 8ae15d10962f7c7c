/*
 * Builds the standings of a weekly race from a fixed table, the clock and the player's stored
 * count. GetCurrentTopList interpolates the rivals' counts for the current hour, inserts the
 * player and records the place in userIndex, which is valid for that list alone. The rivals'
 * identities and the row order are read from files, and a list that fails its check is generated
 * and saved, so later reads find the same one.
 */
#include "game/events/weekly_race_model.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/context.hpp"
#include "engine/record_file.hpp"
#include "game/core/stored_value.hpp"
#include "game/events/event_clock.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"
#include "platform/random.hpp"

namespace fh::game {
namespace {

constexpr std::size_t kMaxOrderBytes = 4096;

int Draw(int low, int high) {  // inclusive
  // Range is given high + 1 because its upper bound is exclusive. Without a random source Draw
  // returns low, which makes NewOrder yield 0 to 24 unshuffled.
  if (platform::Random* random = engine::Ctx().random) return random->Range(low, high + 1);
  return low;
}

}  // namespace

// One row per day of the week, each from highest to lowest; GetCurrentTopList relies on that
// order. Entries left out of the shorter rows are zero.
const std::array<std::array<int, WeeklyRaceModel::kRivals>, 7> WeeklyRaceModel::dailyRanks = {{
    {13, 4, 4, 3, 3, 1},
    {21, 16, 14, 11, 11, 7, 7, 5, 3, 3, 2, 1, 1, 1},
    {32, 17, 15, 14, 13, 10, 8, 7, 6, 6, 4, 3, 2, 2, 1, 1},
    {73, 60, 43, 35, 28, 15, 14, 13, 10, 9, 9, 7, 6, 6, 5, 4, 4, 3, 2, 2, 1, 1, 0, 0, 0},
    {86, 73, 60, 38, 34, 33, 33, 23, 22, 20, 15, 14, 13, 10, 9, 7, 7, 6, 5, 5, 4, 3, 2, 1, 0},
    {106, 73, 60, 53, 52, 46, 45, 34, 34, 23, 22, 17, 15, 14, 12, 12, 10, 9, 7, 6, 4, 3, 1, 1, 0},
    {127, 104, 70, 67, 64, 59, 53, 47, 39, 34, 30, 22, 17, 15, 15, 13, 12, 10, 9, 7, 7, 6, 5, 4, 3},
}};

bool WeeklyRaceModel::IsValid() const { return events::NetworkTimeReady() && events::OpenLevels() > kOpenLevels; }

std::string WeeklyRaceModel::WeeklyKey() {
  const platform::CivilTime now = events::GameDay();
  // Day 10 of the year falls in week 10 / 7 = 1. A new week reads and writes a different key, so
  // no counter has to be reset.
  return "user_weekly_level_passed_" + std::to_string(now.year) + "_" + std::to_string(WeekOf(now.dayOfYear));
}

int WeeklyRaceModel::GetUserPassedLevelThisWeek() const { return ReadCount(WeeklyKey()); }

void WeeklyRaceModel::NotifyPassNewLevel() { AddToCount(WeeklyKey()); }

std::array<int, WeeklyRaceModel::kRivals> WeeklyRaceModel::RivalCounts(int dayOfWeek, int hour) {
  std::array<int, kRivals> counts{};
  // A day outside 0 to 6 is clamped to the nearest row, which keeps both table lookups in bounds.
  const auto d = static_cast<std::size_t>(std::clamp(dayOfWeek, 0, 6));
  const float part = static_cast<float>(hour) / 24.0f;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int cur = dailyRanks[d][i];
    const int prev = d == 0 ? 0 : dailyRanks[d - 1][i];
    // Moves from the previous day's value to this day's by the share of the day gone, dropping the
    // fraction. On day 1 at hour 12 the first rival has 13 + (21 - 13) * 0.5 = 17. A row's own
    // values are reached at hour 0 of the next day, so on day 6 at hour 23 the first rival has
    // 126, not 127.
    counts[i] = prev + static_cast<int>(static_cast<float>(cur - prev) * part);
  }
  return counts;
}

std::vector<int> WeeklyRaceModel::GetCurrentTopList() {
  const platform::CivilTime now = events::GameDay();
  const std::array<int, kRivals> rivals = RivalCounts(now.dayOfWeek, now.hour);
  const int user = GetUserPassedLevelThisWeek();
  std::vector<int> list;
  list.reserve(kRivals + 1);
  // kRivals doubles as the mark for "not placed yet" and as the right answer when no rival is at
  // or below the player.
  userIndex = kRivals;
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    // The player goes ahead of rivals with an equal count: against 9, 7, 7, 5 a player with 7 gets
    // index 1. On day 0 at hour 0 the rivals all have 0, so even a player with 0 comes first.
    if (userIndex == kRivals && rivals[i] <= user) {
      userIndex = static_cast<int>(i);
      list.push_back(user);
    }
    list.push_back(rivals[i]);
  }
  if (userIndex == kRivals) list.push_back(user);
  return list;
}

std::string WeeklyRaceModel::PlayersPath() { return engine::Ctx().dataDir + "/game_layer_list"; }

std::string WeeklyRaceModel::RankPath(int week) {
  return engine::Ctx().dataDir + "/player_rank_list" + std::to_string(week);
}

std::vector<GamePlayer> WeeklyRaceModel::GamePlayerListReserialize() {
  if (auto players = ReadGamePlayers(PlayersPath(), kRivals)) return *players;
  // Missing, damaged or of another shape: a fresh set of rivals.
  std::vector<GamePlayer> players;
  players.reserve(kRivals);
  for (int i = 0; i < kRivals; ++i) players.push_back(GamePlayer::Random());
  // Saved at once, so the names and pictures stay the same at the next opening.
  GamePlayerListSerialize(players);
  return players;
}

void WeeklyRaceModel::GamePlayerListSerialize(const std::vector<GamePlayer>& players) {
  WriteGamePlayers(PlayersPath(), players);
}

// With exactly 25 entries, in range and without repeats, no number can be absent. The race panel
// uses the entries as indexes without checking them, so a list from disk has to pass here first.
bool WeeklyRaceModel::IsOrder(const std::vector<int>& order) {
  if (order.size() != kRivals) return false;
  std::array<bool, kRivals> seen{};
  for (int r : order) {
    if (r < 0 || r >= kRivals || seen[static_cast<std::size_t>(r)]) return false;
    seen[static_cast<std::size_t>(r)] = true;
  }
  return true;
}

std::vector<int> WeeklyRaceModel::NewOrder() {
  std::vector<int> order(kRivals);
  for (int i = 0; i < kRivals; ++i) order[static_cast<std::size_t>(i)] = i;
  for (int p = 0; p < kRivals; ++p) {
    // Draws from p upwards, so positions already settled are not moved again; p = 23 can draw only
    // itself.
    const int q = p < kRivals - 1 ? Draw(p, kRivals - 2) : p;
    std::swap(order[static_cast<std::size_t>(p)], order[static_cast<std::size_t>(q)]);
  }
  return order;
}

std::vector<int> WeeklyRaceModel::RankPlayerListReserialize() {
  const std::string path = RankPath(WeekOf(events::GameDay().dayOfYear));
  if (auto bytes = platform::ReadWholeFile(path, kMaxOrderBytes)) {
    if (auto values = engine::ReadIntList(*bytes)) {
      std::vector<int> order(values->begin(), values->end());
      if (IsOrder(order)) return order;
    }
  }
  std::vector<int> order = NewOrder();
  RankListSerialize(order);
  return order;
}

void WeeklyRaceModel::RankListSerialize(const std::vector<int>& order) {
  const std::vector<std::int32_t> values(order.begin(), order.end());
  platform::WriteFileAtomicallyLater(RankPath(WeekOf(events::GameDay().dayOfYear)), engine::WriteIntList(values));
}

void WeeklyRaceModel::ClearData() {
  // The error code overload keeps a failed removal from throwing.
  std::error_code ec;
  // Order files of other weeks and the stored counts of passed levels are left in place.
  for (const std::string& path : {PlayersPath(), RankPath(WeekOf(events::GameDay().dayOfYear))}) {
    platform::FinishLaterWrites(path);  // else a write still on its way would bring the file back
    std::filesystem::remove(path, ec);
  }
}

}  // namespace fh::game
