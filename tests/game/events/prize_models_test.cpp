// The jackpot's and the wheels' clocks and counters: the first-time gift, the refill on the map button, the
// like cooldown (also across New Year), the previous winner's time, and the wheels' free spins.
#include <gtest/gtest.h>

#include "game/events/event_items.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/events/wheel_spin.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "prize_fixture.hpp"

namespace fh::game {
namespace {

using platform::TicksFromCivil;

// Drives the jackpot and wheel models by hand: the tests set the open level count, the stored
// values and the clocks, then read the times and counts back. A next time of -1 means that nothing
// can be waited for (too few levels, or a clock set back), 0 means due, and a positive value is
// the seconds left. The game clock and the system clock are moved together through the fixture, so
// a model gets the same time from either. The wheel's turning is tested on its own, with no
// fixture, since it needs just a reward, a jitter and frame times.
class PrizeModels : public PrizeFixture {};

TEST_F(PrizeModels, TheGiftOfTwoDropsComesOnceAtTenOpenLevels) {
  JackpotModle& model = JackpotModle::Instance();
  LevelDataManager::Instance().SetOpenLevelsCount(9);
  EXPECT_FALSE(model.IsValid());
  EXPECT_EQ(model.GetNextJackpotTime(), -1);
  EXPECT_EQ(model.GetFreeCount(), 0);
  LevelDataManager::Instance().SetOpenLevelsCount(10);
  EXPECT_TRUE(model.IsValid());
  // Asked twice on purpose: the first valid answer brings the gift, and a second must not bring it
  // again, or the count below would read 4.
  EXPECT_TRUE(model.IsValid());
  EXPECT_EQ(model.GetFreeCount(), 2);
  // Taking 5 from 2 would give -3; the count stops at 0 instead.
  model.ChangeFreeCount(-5);
  EXPECT_EQ(model.GetFreeCount(), 0) << "never below zero";
  model.SetJackpotDropCount(-3);
  EXPECT_EQ(model.GetJackpotDropCount(), 0);
  // Likes stop at five: a change of 9 from nothing reads back as 5.
  model.ChangeJackpotGoodCount(9);
  EXPECT_EQ(model.GetJackpotGoodCount(), 5);
}

TEST_F(PrizeModels, TheMapButtonStartsTheRefillAndAddsADropOnlyToAnEmptyHand) {
  LevelDataManager::Instance().SetOpenLevelsCount(12);
  Show(BottomViewType::ViewMap);
  auto* item = dynamic_cast<JackpotItem*>(views->View(BottomViewType::ViewMap)->FindDeep("JackpotItem"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->textLeftTime) << "without its countdown the button never refills";
  JackpotModle& model = JackpotModle::Instance();
  item->RefreshContent();
  EXPECT_EQ(model.GetFreeCount(), 2) << "the gift, and no refill on top of it";
  Advance(0.5);  // the period began at this instant; its countdown shows from the next moment on
  model.TimePassOneSeconds();
  // Half a second into the period the countdown still reads the full 48 hours, so a part of a
  // second does not count as passed.
  EXPECT_EQ(item->textLeftTime->Text(), "48:00:00");
  EXPECT_TRUE(item->textLeftTime->Parent()->ActiveSelf());

  // Together with the half second above this lands just past the end of the period, so the next
  // tick finds the refill due.
  Advance(JackpotModle::kRefillSeconds);
  model.TimePassOneSeconds();  // announces 0: the button refreshes, restarts the period, keeps the count
  Advance(0.5);
  model.TimePassOneSeconds();  // the new period's first second
  EXPECT_EQ(model.GetFreeCount(), 2);
  EXPECT_EQ(model.GetNextJackpotTime(), JackpotModle::kRefillSeconds);

  // Empties the hand (2 - 2 = 0), the one case in which the refill adds a drop, so the count comes
  // to 1 and not to 3.
  model.ChangeFreeCount(-2);
  Advance(JackpotModle::kRefillSeconds);
  model.TimePassOneSeconds();
  Advance(0.5);
  EXPECT_EQ(model.GetFreeCount(), 1);
  EXPECT_EQ(model.GetNextJackpotTime(), JackpotModle::kRefillSeconds);

  // A clock set back before the period's start: nothing is due until it has passed it again.
  Advance(-3600);
  // The period began half a second ago, so an hour back lies before its start. The answer is -1
  // and not a wait longer than a whole period.
  EXPECT_EQ(model.GetNextJackpotTime(), -1);
}

TEST_F(PrizeModels, TheLikeCooldownRunsItsHoursAlsoOverNewYear) {
  JackpotModle& model = JackpotModle::Instance();
  EXPECT_EQ(model.GetJackpotGoodTime(), 0) << "nothing stored: a like is allowed";
  struct Case {
    platform::Ticks like;
    int hours;
    platform::Ticks later;
    int left;
  };
  // Each row holds the time of the like, the cooldown in hours, the time of asking and the seconds
  // left. In the fourth, 23:00 plus 4 hours ends at 03:00 on New Year's Day; asked at 01:00, two
  // hours or 7200 seconds are left. Comparing the hour or the day of the year alone would fail on
  // such rows.
  const Case cases[] = {
      {TicksFromCivil(2027, 3, 4, 10, 0, 30), 3, TicksFromCivil(2027, 3, 4, 10, 0, 30), 10800},
      {TicksFromCivil(2027, 3, 4, 10, 0, 30), 3, TicksFromCivil(2027, 3, 4, 13, 0, 30), 0},
      {TicksFromCivil(2027, 3, 4, 22, 0, 0), 5, TicksFromCivil(2027, 3, 5, 1, 0, 0), 7200},
      {TicksFromCivil(2026, 12, 31, 23, 0, 0), 4, TicksFromCivil(2027, 1, 1, 1, 0, 0), 7200},
      {TicksFromCivil(2026, 12, 31, 23, 0, 0), 4, TicksFromCivil(2027, 1, 1, 3, 0, 0), 0},
      {TicksFromCivil(2028, 12, 31, 22, 30, 0), 2, TicksFromCivil(2029, 1, 1, 0, 0, 0), 1800},  // after a leap year
  };
  for (const Case& c : cases) {
    SetBothClocks(c.like);
    model.ChangeJacpotGoodTime(c.hours);
    SetBothClocks(c.later);
    // A cooldown that has run out may read as 0 or less, so negative answers are raised to 0
    // before they are compared.
    EXPECT_EQ(std::max(model.GetJackpotGoodTime(), 0), c.left);
  }
}

TEST_F(PrizeModels, ThePreviousWinnersTimeReadsInMinutesThenHours) {
  JackpotModle& model = JackpotModle::Instance();
  EXPECT_EQ(model.GetJackpotWinnerTime(), "1 min ago");
  // The time is kept as an hour and a minute: from 9:58 to 10:00 is 2 minutes, and to 11:00 is 62
  // minutes, which reads as one whole hour.
  store.SetInt("JackpotWinnerTimeHour", 9);
  store.SetInt("JackpotWinnerTimeMinute", 58);
  SetBothClocks(TicksFromCivil(2027, 1, 4, 10, 0, 0));
  EXPECT_EQ(model.GetJackpotWinnerTime(), "2 min ago");
  SetBothClocks(TicksFromCivil(2027, 1, 4, 11, 0, 0));
  EXPECT_EQ(model.GetJackpotWinnerTime(), "1 hour ago");
}

TEST_F(PrizeModels, TheDailyWheelIsDueAtMidnightAndWaitsForTheNetworkTime) {
  DailyBoosterWheelModel& daily = DailyBoosterWheelModel::Instance();
  LevelDataManager::Instance().SetOpenLevelsCount(14);
  EXPECT_EQ(daily.GetNextSpinTime(), -1);
  LevelDataManager::Instance().SetOpenLevelsCount(15);
  EXPECT_EQ(daily.GetNextSpinTime(), 0);
  SetBothClocks(TicksFromCivil(2027, 1, 4, 23, 59, 30));
  // Saved 30 seconds before midnight, the spin is due again after those 30 seconds, not after a
  // full day.
  daily.SaveSpinTime();
  EXPECT_EQ(daily.GetNextSpinTime(), 30);
  Advance(30);
  EXPECT_EQ(daily.GetNextSpinTime(), 0);
  TimeManager::Instance().isNetworkTimeReady = false;
  EXPECT_FALSE(daily.IsValid());
  EXPECT_EQ(UIPowerUps::ReadyCount(), 0);
  TimeManager::Instance().isNetworkTimeReady = true;
  // The farm login adds to the same count when it is due, so its share is asked for and not
  // assumed.
  EXPECT_EQ(UIPowerUps::ReadyCount(), 1 + (DailyLoginFarmModel::Instance().GetNextBonusTime() == 0 ? 1 : 0));

  WinMovesWheelModel& moves = WinMovesWheelModel::Instance();
  EXPECT_EQ(moves.GetNextSpinTime(), 0);
  moves.SaveSpinTime();
  Advance(100);
  // This wheel counts a fixed period from the save and does not look at midnight.
  EXPECT_EQ(moves.GetNextSpinTime(), WinMovesWheelModel::kPeriod - 100);
  // 100 seconds forward and 200 back puts the clock 100 seconds before the save.
  Advance(-200);
  EXPECT_EQ(moves.GetNextSpinTime(), -1) << "a clock set back";
}

TEST(WheelSpinTest, EveryTurnStopsOnTheSegmentItWasAimedAt) {
  // Covers each segment with each jitter at three frame lengths, since a long last frame must not
  // carry the wheel past its aim.
  for (int reward = 0; reward < 7; ++reward)
    for (int jitter = WheelSpin::kJitterLow; jitter < WheelSpin::kJitterHigh; ++jitter)
      for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f}) {
        WheelSpin spin;
        spin.Begin(reward, jitter);
        // The frame count bounds the loop below, so a spin that never ends fails the test and does
        // not hang it.
        int frames = 0;
        while (!spin.Advance(dt)) ASSERT_LT(++frames, 100000);
        EXPECT_EQ(WheelSpin::SegmentAt(spin.startAngle), reward) << reward << " " << jitter << " " << dt;
        EXPECT_FALSE(spin.Turning());
      }
}

}  // namespace
}  // namespace fh::game
