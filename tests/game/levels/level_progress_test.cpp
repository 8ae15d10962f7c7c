/*
 * Checks the player's progress: which levels are open, the best stars, the running score, moves
 * and points, and the counters kept per level. The tests call the level service, read results
 * through its getters or straight from the store, and count or log the callbacks. No level file is
 * served here, so these paths must work without one.
 */
#include <gtest/gtest.h>

#include "game/levels/level_data_manager.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

using LevelProgress = LevelsFixture;

TEST_F(LevelProgress, WinningTheHighestOpenLevelOpensExactlyOneMore) {
  auto& levels = Levels();
  int opened = 0;
  levels.actionOpenLevelChanged.Add([&] { ++opened; });
  EXPECT_EQ(levels.OpenLevelsCount(), 1);
  levels.SetLevelStarCount(1, 2);
  EXPECT_EQ(levels.OpenLevelsCount(), 2);
  EXPECT_EQ(store.GetInt("open_level_count", 0), 2);
  EXPECT_EQ(store.GetInt("LevelStar1", 0), 2);
  EXPECT_EQ(opened, 1);

  // Setting the count directly raises no callback: `opened` is still 1 after this call and after
  // the win on level 5.
  levels.SetOpenLevelsCount(9);
  store.SetInt("LevelStar5", 3);
  levels.SetLevelStarCount(5, 2);  // an older level: best stars and open count stay, nothing raised
  EXPECT_EQ(levels.GetLevelStarCount(5), 3);
  EXPECT_EQ(levels.OpenLevelsCount(), 9);
  EXPECT_EQ(opened, 1);
  levels.SetLevelStarCount(9, 1);
  EXPECT_EQ(levels.OpenLevelsCount(), 10);
  EXPECT_EQ(opened, 2);
  levels.SetLevelStarCount(9, 3);  // a better replay raises the best
  EXPECT_EQ(levels.GetLevelStarCount(9), 3);
  EXPECT_EQ(opened, 2);
}

TEST_F(LevelProgress, PastTheLastLevelFileTheCountGoesOnButThePlayedLevelStops) {
  auto& levels = Levels();
  levels.SetOpenLevelsCount(LevelDataManager::levelIndexMax);
  levels.SetLevelStarCount(500, 3);
  EXPECT_EQ(levels.OpenLevelsCount(), 501);
  // The open count may pass the last level, and this getter caps it, so 501 open levels still give
  // 500 as the highest to play.
  EXPECT_EQ(levels.HighestPlayableLevel(), 500);
  levels.SetCurrentLevel(levels.OpenLevelsCount());
  EXPECT_EQ(levels.CurrentLevel(), 500);
  levels.SetCurrentLevel(levels.CurrentLevel() + 1);  // the end panel's Next
  EXPECT_EQ(levels.CurrentLevel(), 500);
  levels.SetLevelStarCount(500, 3);  // winning the last level again opens nothing more
  EXPECT_EQ(levels.OpenLevelsCount(), 501);
}

TEST_F(LevelProgress, SettingTheLevelClearsScoreAndPointsWithTheirCallbacksButMovesSilently) {
  auto& levels = Levels();
  levels.SetCurrentScore(120);
  levels.SetCurrentMoves(4);
  levels.SetCurrentPoints(80);
  std::string log;
  // The callback logs the value it reads, so "s0" also shows that the score was already cleared
  // when it ran. The exact log fixes the order too: score first, then points.
  levels.scoreChangeAction.Add([&] { log += "s" + std::to_string(levels.CurrentScore()); });
  levels.movesChangeAction.Add([&] { log += "m"; });
  levels.pointsChangeAction.Add([&] { log += "p" + std::to_string(levels.CurrentPoints()); });
  levels.SetCurrentLevel(7);
  EXPECT_EQ(log, "s0p0");
  EXPECT_EQ(levels.CurrentLevel(), 7);
  EXPECT_EQ(levels.CurrentMoves(), 0);
  levels.SetCurrentMoves(3);
  EXPECT_EQ(log, "s0p0m");
  EXPECT_EQ(levels.GetLevelLimitedTime(7), 120);
}

// These keys hold saved progress, so renaming one would lose what is already stored. The star key
// has an underscore before the level number, while the other three do not.
TEST_F(LevelProgress, PerLevelCountersAndFlagsAreStoredUnderTheirKeys) {
  auto& levels = Levels();
  levels.AddOneLevelPlayTimes(12);
  levels.AddOneLevelPlayTimes(12);
  levels.AddOneLevelWinTimes(12);
  levels.SetPassedFirst(12);
  levels.SetStarCollected(12);
  EXPECT_EQ(store.GetInt("level_play_times12", 0), 2);
  EXPECT_EQ(store.GetInt("level_win_times12", 0), 1);
  EXPECT_EQ(store.GetInt("level_passed_first12", 0), 1);
  EXPECT_EQ(store.GetInt("level_star_collected_12", 0), 1);
  EXPECT_EQ(levels.GetLevelPlayTimes(12), 2);
  EXPECT_EQ(levels.GetLevelWinTimes(12), 1);
  EXPECT_TRUE(levels.IsPassedFirst(12));
  EXPECT_TRUE(levels.IsStarCollected(12));
  EXPECT_FALSE(levels.IsPassedFirst(13));

  // Damaged values read as their defaults.
  store.SetInt("open_level_count", -3);
  // Too many stars are dropped rather than clamped: 7 reads back as 0, not 3.
  store.SetInt("LevelStar3", 7);
  store.SetInt("level_play_times3", -1);
  EXPECT_EQ(levels.OpenLevelsCount(), 1);
  EXPECT_EQ(levels.GetLevelStarCount(3), 0);
  EXPECT_EQ(levels.GetLevelPlayTimes(3), 0);
}

}  // namespace
}  // namespace fh::game
