// The farm's timed models on the game clock: rain, the boosters' runs, the output factor, the farm login and
// the upgrade-step choice.
#include <gtest/gtest.h>

#include "farm_fixture.hpp"
#include "game/farm/booster_data_manager.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/farm/farm_output.hpp"
#include "game/farm/upgrade_times_model.hpp"
#include "game/farm/video_double_model_farm.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {
namespace {

class FarmTimersTest : public FarmFixture {
 protected:
  static constexpr int kHour = 3600;
  VideoDoubleModelFarm& rain() { return VideoDoubleModelFarm::Instance(); }
  BoosterDataManager& boosters() { return BoosterDataManager::Instance(); }
  // Writes the end of the rain straight into the store, as a tick count in decimal text, to reach
  // states AddDoubleTime would not leave behind. A negative argument gives a window that has
  // already ended.
  void StoreRainEnd(double secondsFromNow) {
    store.SetString("rain_double_end_time",
                    std::to_string(Now() + static_cast<platform::Ticks>(secondsFromNow * platform::kTicksPerSecond)));
  }
};

TEST_F(FarmTimersTest, RainAddsFourHoursUpToThirtyTwoAhead) {
  EXPECT_EQ(rain().GetDoubleLeftTime(), 0);
  rain().AddDoubleTime();
  EXPECT_EQ(rain().GetDoubleLeftTime(), 4 * kHour);
  struct Case {
    double leftBefore;
    int leftAfter;
  };
  // The new end is the time left plus four hours, cut at 32: 3 h gives 7 h, 30 h would give 34 h
  // and gives 32 h. An ended window counts from now, so -1 s gives 4 h and not a second less.
  for (const Case c : {Case{3.0 * kHour, 7 * kHour}, Case{30.0 * kHour, 32 * kHour}, Case{32.0 * kHour, 32 * kHour},
                       Case{-1.0, 4 * kHour}, Case{40.0 * kHour, 32 * kHour}}) {
    StoreRainEnd(c.leftBefore);
    if (c.leftBefore == 40.0 * kHour) {
      EXPECT_EQ(rain().GetDoubleLeftTime(), 32 * kHour) << "a far end reads capped";
    }
    // An ended window reads -1, while a game that never had rain reads 0, as checked at the top.
    if (c.leftBefore < 0) {
      EXPECT_EQ(rain().GetDoubleLeftTime(), -1) << "an ended window";
    }
    rain().AddDoubleTime();
    EXPECT_EQ(rain().GetDoubleLeftTime(), c.leftAfter) << c.leftBefore;
  }
  store.SetString("rain_double_end_time", "-5");
  EXPECT_EQ(rain().GetDoubleLeftTime(), -1);
}

TEST_F(FarmTimersTest, RainIsOfferedAboveTwoOpenLevelsOnceTheNetworkTimeCame) {
  LevelDataManager::Instance().SetOpenLevelsCount(2);
  EXPECT_FALSE(rain().IsValid());
  LevelDataManager::Instance().SetOpenLevelsCount(3);
  EXPECT_TRUE(rain().IsValid());
  // With three levels still open, the missing network time alone takes the offer away.
  TimeManager::Instance().isNetworkTimeReady = false;
  EXPECT_FALSE(rain().IsValid());
}

TEST_F(FarmTimersTest, BoosterRunsStartExtendAndRestart) {
  using T = BOOSTER_TYPE;
  EXPECT_FALSE(boosters().ChangeBooster(T::BOOSTER_2X, -1, BOOSTER_TIME::BOOSTER_TIME_1H));
  EXPECT_TRUE(boosters().ChangeBooster(T::BOOSTER_2X, 2, BOOSTER_TIME::BOOSTER_TIME_1H));
  EXPECT_EQ(store.GetInt("booser_count_BOOSTER_2X_BOOSTER_TIME_1H", 0), 2);

  const platform::Ticks start = Now();
  // A run is stored as its start and its total length, both in ticks: one hour is 3600 s *
  // 10000000 = 36000000000.
  boosters().AddBoosterTime(T::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H);
  EXPECT_EQ(store.GetString("b_start_time_BOOSTER_2X", ""), std::to_string(start));
  EXPECT_EQ(store.GetString("b_total_time_BOOSTER_2X", ""), "36000000000");
  Advance(600);
  // Adding to a running booster keeps the start and lengthens the total: 1 h + 12 h - 10 min gone
  // leaves 12 h 50 min.
  boosters().AddBoosterTime(T::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_12H);
  EXPECT_EQ(store.GetString("b_start_time_BOOSTER_2X", ""), std::to_string(start));
  EXPECT_DOUBLE_EQ(boosters().GetBoosterLeftTime(T::BOOSTER_2X), 12 * 3600 + 50 * 60);

  // 13 h 10 min have passed since the start, more than the total of 13 h. The time left stops at 0
  // and does not go negative.
  Advance(13 * 3600);
  EXPECT_EQ(boosters().GetBoosterLeftTime(T::BOOSTER_2X), 0.0);
  boosters().AddBoosterTime(T::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_5M);
  EXPECT_DOUBLE_EQ(boosters().GetBoosterLeftTime(T::BOOSTER_2X), 300.0) << "an ended run is replaced";
}

TEST_F(FarmTimersTest, OutputFactorSumsRunningBoostersAndRainDoublesIt) {
  // With nothing running the factor is 1, not the empty sum 0.
  EXPECT_EQ(ComputeFarmOutput().totalTimes, 1.0f);
  rain().AddDoubleTime();
  EXPECT_EQ(ComputeFarmOutput().totalTimes, 2.0f);
  boosters().AddBoosterTime(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H);
  boosters().AddBoosterTime(BOOSTER_TYPE::BOOSTER_10X, BOOSTER_TIME::BOOSTER_TIME_1H);
  const FarmOutput two = ComputeFarmOutput();
  // The factors of the running boosters add up and rain doubles the sum: (2 + 10) * 2 = 24.
  EXPECT_EQ(two.totalTimes, 24.0f);
  EXPECT_EQ(two.runningCount, 2);
  // The 2x and 10x already run, so this pass makes them longer and starts the others. The sum is
  // 691, doubled to 1382 until the rain is ended below.
  for (int i = 0; i < kTimedBoosterTypes; ++i)
    boosters().AddBoosterTime(static_cast<BOOSTER_TYPE>(i), BOOSTER_TIME::BOOSTER_TIME_1H);
  EXPECT_EQ(ComputeFarmOutput().totalTimes, 1382.0f);
  store.SetString("rain_double_end_time", "0");
  EXPECT_EQ(ComputeFarmOutput().totalTimes, 691.0f);
}

TEST_F(FarmTimersTest, FarmLoginIsDueAtEachMidnightAndCyclesSevenDays) {
  DailyLoginFarmModel& login = DailyLoginFarmModel::Instance();
  LevelDataManager::Instance().SetOpenLevelsCount(9);
  // Three kinds of answer: -1 when the bonus is not available, 0 when it is due, otherwise the
  // seconds until midnight.
  EXPECT_EQ(login.GetNextBonusTime(), -1);
  LevelDataManager::Instance().SetOpenLevelsCount(10);
  EXPECT_EQ(login.GetNextBonusTime(), 0);

  SetClock(platform::TicksFromCivil(2027, 1, 4, 23, 59, 0));
  login.SaveBonusTime();
  EXPECT_EQ(login.GetNextBonusTime(), 60);
  // BonusIndex is the day to be taken next, CurrentBonusInex the one just taken, so after the
  // first save they read 1 and 0.
  EXPECT_EQ(login.BonusIndex(), 1);
  EXPECT_EQ(login.CurrentBonusInex(), 0);

  int raised = 0;
  DailyLoginFarmModel::actioStatusChanged.Add([&] { ++raised; });
  login.TimePassOneSeconds();
  // The clock has not moved between the two calls, so the count is still 60 and the second one
  // stays silent.
  login.TimePassOneSeconds();
  EXPECT_EQ(raised, 1) << "raised only when the count changed";
  Advance(1);
  login.TimePassOneSeconds();
  EXPECT_EQ(raised, 2);
  // The clock now stands at 00:00:01, past the stored midnight, so the bonus is due.
  Advance(60);
  EXPECT_EQ(login.GetNextBonusTime(), 0);

  // A week away goes on with the next day; after the seventh comes the first.
  Advance(7 * 86400);
  // Index 1 plus six saves is 7, which wraps to 0; the day just taken is then the seventh, index
  // 6.
  for (int day = 1; day < 7; ++day) login.SaveBonusTime();
  EXPECT_EQ(login.BonusIndex(), 0);
  EXPECT_EQ(login.CurrentBonusInex(), 6);

  // A clock set back before the stored midnight: not available.
  SetClock(platform::TicksFromCivil(2027, 1, 1, 12, 0, 0));
  EXPECT_EQ(login.GetNextBonusTime(), -1);
}

TEST_F(FarmTimersTest, UpgradeStepsCycleAndPersist) {
  UpgradeTimesModel& m = UpgradeTimesModel::Instance();
  EXPECT_EQ(m.Steps(), UpgradeSteps::Upgrade1);
  int raised = 0;
  m.actionStepsChanged.Add([&] { ++raised; });
  m.ChangeSteps();
  EXPECT_EQ(m.Steps(), UpgradeSteps::Upgrade10);
  m.ChangeSteps();
  // Two changes on from Upgrade1 the stored value is 2; the third change wraps round to the start.
  EXPECT_EQ(store.GetInt("farm_upgrade_steps", -1), 2);
  m.ChangeSteps();
  EXPECT_EQ(m.Steps(), UpgradeSteps::Upgrade1);
  EXPECT_EQ(raised, 3);
}

}  // namespace
}  // namespace fh::game
