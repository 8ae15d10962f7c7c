/*
 * Tests the lives model on an in-memory store and a clock that moves when told to. Spending a life
 * from full starts a period of 1800 seconds, and its start time is stored as text. While the game
 * runs, ticks complete the period; after a relaunch the time away is worked out from the stored
 * start and the clock. The tests therefore move ticks and clock separately and check the model's
 * values as well as the saved ones.
 */
#include "game/economy/lives_model.hpp"

#include <gtest/gtest.h>

#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/time_manager.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using platform::kTicksPerSecond;

class Lives : public ::testing::Test {
 protected:
  // The context has to be installed before the first Instance() call, as the model reads its saved
  // values from this store.
  Lives() {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    engine::InstallContext(ctx);
  }
  // The singletons go first, while the context they work with is still installed. The next test
  // then starts with a new model on its own store.
  ~Lives() override {
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
  }
  // A new launch on the same data.
  LivesModel& Relaunch() {
    // Store and clock belong to the fixture and survive, so the new model finds what the old one
    // saved. References to the old model must not be used after this.
    SingletonRegistry::ResetAll();
    return LivesModel::Instance();
  }
  // Plays the seconds of a running game. The clock stays where it is, so a test that needs the
  // date to move sets it as well.
  static void Ticks(LivesModel& lives, int seconds) {
    for (int i = 0; i < seconds; ++i) lives.TimePassOneSeconds();
  }
  // The "?" tells a missing key from a stored "0", which means that no period is running.
  std::string Stored(const char* key) { return store.GetString(key, "?"); }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
};

TEST_F(Lives, TheFirstStartHasFullLivesAndNoRegeneration) {
  auto& lives = LivesModel::Instance();
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(lives.MaxLives(), 5);
  EXPECT_EQ(lives.PassedSeconds(), -1);
  EXPECT_EQ(store.GetInt("current_lives", 0), 5);
  EXPECT_EQ(store.GetInt("max_lives", 0), 5);
  EXPECT_TRUE(lives.CanStartLevel());
}

TEST_F(Lives, ASpentLifeComesBackAfterEighteenHundredTicks) {
  auto& lives = LivesModel::Instance();
  int changes = 0;
  lives.actionLivesChanged.Add([&] { ++changes; });
  ASSERT_TRUE(lives.SubtracALife());
  EXPECT_EQ(lives.CurrentLives(), 4);
  EXPECT_EQ(lives.PassedSeconds(), 0);
  EXPECT_EQ(lives.GetLivesLastUsedTime(), clock.Now());
  Ticks(lives, 1799);
  EXPECT_EQ(lives.CurrentLives(), 4);
  EXPECT_EQ(lives.SecondsToNextLife(), 1);
  Ticks(lives, 1);
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(Stored("lives_last_used_time"), "0");
  EXPECT_EQ(lives.PassedSeconds(), -1);
  Ticks(lives, 5000);  // full lives count nothing
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_GE(changes, 2);
}

TEST_F(Lives, TheTimeAwayIsCaughtUpAtTheNextStart) {
  const platform::Ticks first = clock.Now();
  auto& lives = LivesModel::Instance();
  lives.SubtracALife();
  clock.Advance(60);
  lives.SubtracALife();  // a running period is not restarted
  EXPECT_EQ(lives.CurrentLives(), 3);
  EXPECT_EQ(lives.GetLivesLastUsedTime(), first);

  // 45 minutes are 2700 seconds: one full period of 1800 gives a life, 3 to 4, and moves the
  // stored start on by 1800. The other 900 seconds count towards the next life, so 900 ticks
  // complete it.
  clock.Set(first + 45 * 60 * kTicksPerSecond);
  auto& later = Relaunch();
  EXPECT_EQ(later.CurrentLives(), 4);
  EXPECT_EQ(later.GetLivesLastUsedTime(), first + 1800 * kTicksPerSecond);
  EXPECT_EQ(later.PassedSeconds(), 900);
  Ticks(later, 900);
  EXPECT_EQ(later.CurrentLives(), 5);

  // The same state met 95 minutes on: three periods, capped at the maximum.
  store.SetInt("current_lives", 3);
  store.SetString("lives_last_used_time", std::to_string(first));
  // 5700 seconds hold three periods, and 3 + 3 is cut to 5. The 300 seconds left over are dropped,
  // since full lives need no period.
  clock.Set(first + 95 * 60 * kTicksPerSecond);
  auto& much = Relaunch();
  EXPECT_EQ(much.CurrentLives(), 5);
  EXPECT_EQ(much.PassedSeconds(), -1);
  EXPECT_EQ(Stored("lives_last_used_time"), "0");
}

TEST_F(Lives, ADeviceClockSetBackStopsRegenerationUntilTheNextSpentLife) {
  const platform::Ticks start = clock.Now();
  LivesModel::Instance().SubtracALife();
  // The stored start now lies an hour ahead of the clock. No life is given or taken and no period
  // runs, until spending a life stores a new start.
  clock.Set(start - 3600 * kTicksPerSecond);
  auto& lives = Relaunch();
  EXPECT_EQ(lives.CurrentLives(), 4);
  EXPECT_EQ(lives.PassedSeconds(), -1);
  Ticks(lives, 4000);
  EXPECT_EQ(lives.CurrentLives(), 4);
  lives.SubtracALife();
  EXPECT_EQ(lives.PassedSeconds(), 0);
  EXPECT_EQ(lives.GetLivesLastUsedTime(), clock.Now());
}

TEST_F(Lives, NoLifeToSpendChangesNothingButUnlimitedLivesStillStartLevels) {
  store.SetInt("current_lives", 0);
  store.SetString("lives_last_used_time", std::to_string(clock.Now()));
  auto& lives = Relaunch();
  EXPECT_EQ(lives.CurrentLives(), 0);
  EXPECT_FALSE(lives.CanStartLevel());
  lives.AddUnlimitedLivesTime(86400);
  // Taken before the failed spend, to show that it does not restart the period.
  const std::string stored = Stored("lives_last_used_time");
  EXPECT_FALSE(lives.SubtracALife());
  EXPECT_EQ(lives.CurrentLives(), 0);
  EXPECT_EQ(Stored("lives_last_used_time"), stored);
  EXPECT_TRUE(lives.CanStartLevel());
  EXPECT_EQ(lives.GetUnlimitedLeftTime(), 86400);

  // A second purchase extends the running window; once it has ended, a purchase starts from now.
  clock.Advance(100);
  lives.AddUnlimitedLivesTime(86400);
  // The first window has 86400 - 100 seconds left and the second adds 86400, which makes 172700.
  EXPECT_EQ(lives.GetUnlimitedLeftTime(), 172800 - 100);
  // This goes 100 seconds past the end. Adding 60 to the old end would leave the new window
  // already over, so it must count from now.
  clock.Advance(172800);
  EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
  lives.AddUnlimitedLivesTime(60);
  EXPECT_EQ(lives.GetUnlimitedLeftTime(), 60);
}

TEST_F(Lives, GrantsStayWithinZeroAndTheMaximumAndFillingStopsRegeneration) {
  auto& lives = LivesModel::Instance();
  lives.SubtracALife();
  lives.SubtracALife();
  // Three lives minus ten stops at 0. The period that began with the first spent life goes on.
  lives.AddLives(-10);
  EXPECT_EQ(lives.CurrentLives(), 0);
  EXPECT_EQ(store.GetInt("current_lives", -1), 0);
  EXPECT_EQ(lives.PassedSeconds(), 0);  // still regenerating
  lives.AddLives(2);
  EXPECT_EQ(lives.CurrentLives(), 2);
  lives.AddLives(lives.MaxLives());  // the level-up reward
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(lives.PassedSeconds(), -1);

  // A bigger maximum fills the lives and stops the clock as any other fill does.
  lives.SubtracALife();
  EXPECT_EQ(lives.PassedSeconds(), 0);
  // Four of five lives become six of six, which ends the period just started.
  lives.AddMaxLives();
  EXPECT_EQ(lives.MaxLives(), 6);
  EXPECT_EQ(lives.CurrentLives(), 6);
  EXPECT_EQ(lives.PassedSeconds(), -1);
  EXPECT_EQ(Stored("lives_last_used_time"), "0");
  lives.SubtracALife();
  EXPECT_EQ(lives.GetLivesLastUsedTime(), clock.Now());  // a new period starts from now
  lives.AddMaxLives();
  lives.AddMaxLives();
  EXPECT_EQ(lives.MaxLives(), 8);
  EXPECT_EQ(lives.CurrentLives(), 8);
  // The maximum already stands at 8, so this call must change nothing.
  lives.AddMaxLives();
  EXPECT_EQ(lives.MaxLives(), 8);
  EXPECT_EQ(Relaunch().MaxLives(), 8);
}

TEST_F(Lives, DamagedStoredValuesReadAsTheirDefaults) {
  // Each value is unusable in its own way: above the limit of 8, below zero, or not a number. A
  // new model has to replace them with defaults and still work.
  store.SetInt("max_lives", 40);
  store.SetInt("current_lives", -2);
  store.SetString("lives_last_used_time", "soon");
  store.SetString("lives_unlimited_end_time", "-5");
  store.SetInt("reward_lives_coount", -1);
  auto& lives = Relaunch();
  EXPECT_EQ(lives.MaxLives(), 5);
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(lives.GetUnlimitedLeftTime(), 0);
  EXPECT_EQ(lives.RewardLivesCount(), 0);
  lives.SetRewardLivesCount(2);
  EXPECT_EQ(store.GetInt("reward_lives_coount", 0), 2);
}

TEST_F(Lives, TheGameClocksTickReachesTheModel) {
  LivesModel::RegisterTick();
  LivesModel::Instance().SubtracALife();
  auto& clockTicks = TimeManager::Instance();
  // 1790 seconds in frames of a sixtieth stay ten short of a period, and the 20 that follow end
  // ten beyond it. The margin keeps float rounding from deciding the result.
  for (int frame = 0; frame < 60 * 1790; ++frame) clockTicks.Update(1.0f / 60.0f);
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), 4);
  for (int frame = 0; frame < 60 * 20; ++frame) clockTicks.Update(1.0f / 60.0f);
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
}

}  // namespace
}  // namespace fh::game
