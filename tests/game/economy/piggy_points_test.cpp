/*
 * Tests the piggy bank's status, filling and purchase, and the table of points and time limits by
 * level. The piggy tests write the number of open levels and the saved gems straight into the
 * store and then ask the model, which must follow the stored values. Filling the bank can also
 * queue its panel in the finish view's static list. The table tests use static functions and need
 * no fixture.
 */
#include "economy_fixture.hpp"
#include "game/cardplay/view_finish_controller.hpp"
#include "game/core/remote_tuning.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/points_model.hpp"

#include <algorithm>

namespace fh::game {
namespace {

using P = PiggyStatus;

class Piggy : public EconomyFixture {
 protected:
  // The finish view's statics, among them the queue counted below, outlive a test. They are reset
  // before and after each one, so that no panel is carried over.
  void SetUp() override {
    EconomyFixture::SetUp();
    ViewFinishController::ResetStatics();
    OpenLevels(7);
  }
  void TearDown() override {
    ViewFinishController::ResetStatics();
    EconomyFixture::TearDown();
  }
  PiggyBankModel& piggy() { return PiggyBankModel::Instance(); }
  // The piggy panels waiting in the finish view's queue of win panels.
  static long Queued() {
    const auto& queue = ViewFinishController::listWinOpenPanels;
    return std::count(queue.begin(), queue.end(), UIPanelType::UIPiggyBank);
  }
};

TEST_F(Piggy, StatusByOpenLevelsAndAmount) {
  OpenLevels(6);
  EXPECT_EQ(piggy().GetStatus(), P::NotReady);
  OpenLevels(7);
  EXPECT_EQ(piggy().GetStatus(), P::NewPiggy);
  // Marking the piggy as read uncovers the status by amount, here that of an empty bank.
  piggy().SetNewReaded();
  EXPECT_EQ(piggy().GetStatus(), P::CanNotBuy);
  // The pairs sit on both sides of each limit: 250 is not yet enough and 251 is, 499 is not yet
  // full and 500 is.
  for (auto [gems, status] :
       {std::pair{1, P::CanNotBuy}, {250, P::CanNotBuy}, {251, P::ReadyToBuy}, {499, P::ReadyToBuy}, {500, P::Full}}) {
    store.SetInt("piggy_gems", gems);
    EXPECT_EQ(piggy().GetStatus(), status) << gems;
  }
}

// Mended: a stored amount at or above the capacity is full, also after the capacity was lowered.
TEST_F(Piggy, FullAtOrAboveTheCapacity) {
  store.SetInt("piggy_gems", 500);
  RemoteTuning::Instance().piggyMaxGems = 400;
  EXPECT_EQ(piggy().GetStatus(), P::Full);
  EXPECT_FALSE(piggy().AddGems(10));
  // The surplus over the lowered capacity is kept: 500 is not cut to 400.
  EXPECT_EQ(store.GetInt("piggy_gems", 0), 500);
}

TEST_F(Piggy, FillingClampsAndQueuesThePanelOnEachThreshold) {
  int changes = 0;
  piggy().changeAction.Add([&] { ++changes; });
  // 240 + 20 passes 250 and queues the panel; 460 + 40 reaches 500 and queues it again. The
  // refused 10 after that neither queues a panel nor reports a change.
  store.SetInt("piggy_gems", 240);
  EXPECT_TRUE(piggy().AddGems(20));
  EXPECT_EQ(Queued(), 1);
  store.SetInt("piggy_gems", 460);
  EXPECT_TRUE(piggy().AddGems(40));
  EXPECT_EQ(Queued(), 2);
  EXPECT_FALSE(piggy().AddGems(10));
  EXPECT_EQ(Queued(), 2);
  EXPECT_EQ(changes, 2);
  // 490 + 20 would be 510. The amount is cut to 500, yet the call succeeds because some gems went
  // in.
  store.SetInt("piggy_gems", 490);
  EXPECT_TRUE(piggy().AddGems(20));
  EXPECT_EQ(store.GetInt("piggy_gems", 0), 500);
}

TEST_F(Piggy, BuyingMovesToTheNextPiggyUntilAllAreBought) {
  store.SetInt("piggy_gems", 500);
  piggy().SetCurrentGems(0);
  piggy().SetPiggyBought();
  EXPECT_EQ(piggy().GetStatus(), P::NotReady) << "the second opens above 10 levels";
  OpenLevels(11);
  EXPECT_EQ(piggy().GetStatus(), P::NewPiggy);
  // This index lies past the last piggy, so even 400 open levels offer none.
  store.SetInt("piggy_Index", 6);
  OpenLevels(400);
  EXPECT_EQ(piggy().GetStatus(), P::NotReady);
}

TEST(PointsTable, BandsAndTheirOddRows) {
  struct Row {
    int level, win, time;
  };
  // The rows stand at the edges of bands and at the exceptions: level 26 drops to 10000 between
  // two rows of 11000, and level 150 falls from 19000 to 16000.
  for (Row r : {Row{1, 10000, 5000},
                {3, 10000, 6000},
                {20, 11000, 7000},
                {25, 11000, 7000},
                {26, 10000, 7000},
                {27, 11000, 7000},
                {121, 19000, 9000},
                {149, 19000, 9000},
                {150, 16000, 9000},
                {246, 17000, 10000},
                {341, 19000, 10000},
                {500, 20000, 10000}}) {
    EXPECT_EQ(PointsModel::GetWinPoints(r.level), r.win) << r.level;
    EXPECT_EQ(PointsModel::GetTimePoints(r.level), r.time) << r.level;
  }
  EXPECT_EQ(PointsModel::GetLimitedTime(246), 530);
  EXPECT_EQ(PointsModel::GetLimitedTime(341), 42);
  // Levels 246 and 341 hold the longest and the shortest limit, so all 500 levels must lie between
  // 42 and 530.
  for (int level = 1; level <= 500; ++level) {
    EXPECT_GE(PointsModel::GetLimitedTime(level), 42);
    EXPECT_LE(PointsModel::GetLimitedTime(level), 530);
  }
}

// Mended: a level outside the table reads its nearest row instead of running off the table.
TEST(PointsTable, ClampedToTheTable) {
  // Level 0 reads the row of level 1, and 501 reads that of level 500.
  EXPECT_EQ(PointsModel::GetWinPoints(0), PointsModel::GetWinPoints(1));
  EXPECT_EQ(PointsModel::GetTimePoints(-5), 5000);
  EXPECT_EQ(PointsModel::GetWinPoints(501), 20000);
  EXPECT_EQ(PointsModel::GetTimePoints(100000), 10000);
}

}  // namespace
}  // namespace fh::game
