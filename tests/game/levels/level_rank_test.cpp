/*
 * Checks the ranking list that sets the player among made-up rivals, and the file that keeps those
 * rivals between calls. The player's rank comes from the store and decides the player's row, the
 * list length and the scroll position. The rivals are made when their file is missing or unusable,
 * then written back, so later calls return the same ones.
 */
#include "game/levels/level_rank_model.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/record_file.hpp"
#include "game/levels/user_level_model.hpp"
#include "levels_fixture.hpp"
#include "platform/later_writes.hpp"

namespace fh::game {
namespace {

class LevelRank : public LevelsFixture {
 protected:
  // The store keeps the rank from 0, so shown rank 31 is saved as 30. The reset makes the next
  // Instance build a model that starts from the new value.
  LevelRankModel& AtShownRank(int shown) {
    store.SetInt("user_level", shown - 1);
    SingletonRegistry::ResetAll();
    return LevelRankModel::Instance();
  }
  // A file put there by hand, once the game's own writes have landed.
  void WriteFile(const std::string& bytes) {
    // A write still pending would land after this one and replace the bytes under test.
    platform::FinishLaterWrites();
    std::ofstream(LevelRankModel::FilePath(), std::ios::binary) << bytes;
  }
};

TEST_F(LevelRank, ThePlayerTakesThePlaceOfTheFirstLowerRank) {
  struct Case {
    int shown;
    int userIndex;
    std::size_t entries;
    float scroll;
  };
  // The two middle scroll values follow (45 - userIndex) / 45: index 43 gives 2/45 and index 10
  // gives 35/45. Index 49 would fall below zero and stops at 0, while index 1 goes fully to 1.
  // Shown rank 1 finds no lower rank to replace, so the player is added as a 50th entry.
  for (const Case& c : {Case{1, 49, 50, 0.0f}, Case{2, 43, 49, 2.0f / 45.0f}, Case{31, 10, 49, 35.0f / 45.0f},
                        Case{100, 1, 49, 1.0f}}) {  // the last rank, 100, stays below the first rival
    SCOPED_TRACE(c.shown);
    auto& model = AtShownRank(c.shown);
    const auto list = model.GetTopListLevels();
    EXPECT_EQ(model.userIndex(), c.userIndex);
    EXPECT_EQ(list.size(), c.entries);
    EXPECT_FLOAT_EQ(LevelRankModel::ScrollTarget(model.userIndex()), c.scroll);
  }
  EXPECT_EQ(AtShownRank(1).GetTopListLevels().back(), 0);  // the player's 0-based rank

  // At shown rank 2: rows 1 to 43 show 104 down to 2 with rivals 0 to 42, row 44 the player, then rank 1.
  const auto rows = AtShownRank(2).Rows();
  ASSERT_EQ(rows.size(), 49u);
  EXPECT_EQ(rows[0].rank, 104);
  EXPECT_EQ(rows[0].rival, 0);
  EXPECT_EQ(rows[42].rival, 42);
  EXPECT_EQ(rows[42].rank, 2);
  EXPECT_EQ(rows[43].rival, -1);
  EXPECT_EQ(rows[43].place, 44);
  EXPECT_EQ(rows[43].rank, 2);
  // After the player's row the rival number trails the row index by one, so row index 44 holds
  // rival 43.
  EXPECT_EQ(rows[44].rival, 43);
  EXPECT_EQ(rows[48].rival, 47);
  EXPECT_EQ(rows[48].rank, 1);
}

TEST_F(LevelRank, RivalsAreMadeOnceAndKept) {
  auto& model = LevelRankModel::Instance();
  const auto first = model.LevelRankListReserialize();
  ASSERT_EQ(first.size(), 49u);
  for (const auto& p : first) EXPECT_TRUE(p.IsValid());
  EXPECT_EQ(model.LevelRankListReserialize(), first);
  // Without this wait the pending write could bring the file back after its removal.
  platform::FinishLaterWrites();
  std::filesystem::remove(LevelRankModel::FilePath());
  EXPECT_NE(model.LevelRankListReserialize(), first);
}

TEST_F(LevelRank, ADamagedFileCountsAsMissing) {
  auto& model = LevelRankModel::Instance();
  const auto kept = model.LevelRankListReserialize();
  const std::string good = GamePlayersStream(kept);
  std::vector<GamePlayer> shortList(kept.begin(), kept.begin() + 10);
  std::vector<GamePlayer> outOfRange = kept;
  outOfRange[3].nameIndex = 500;
  // It has the right class name but a single member, so matching the name alone is not enough to
  // accept a file.
  const engine::RecordClass other{"GamePlayer", {{"iconIndex", engine::MemberType::Int32}}};
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"noise", std::string(300, '\x7f')},
      {"empty", ""},
      {"too few rivals", GamePlayersStream(shortList)},
      {"a name that does not exist", GamePlayersStream(outOfRange)},
      {"another record shape", engine::WriteRecordList(other, {{std::int32_t{1}}})},
      {"too large", good + std::string(70 * 1024, '\0')},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    WriteFile(bytes);
    const auto players = model.LevelRankListReserialize();
    ASSERT_EQ(players.size(), 49u);
    EXPECT_NE(players, kept);
    EXPECT_EQ(ReadGamePlayers(LevelRankModel::FilePath(), 49), players);  // written back at once
  }
}

}  // namespace
}  // namespace fh::game
