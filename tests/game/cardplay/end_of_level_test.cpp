#include <vector>

#include "engine/button.hpp"
#include "engine/world.hpp"
#include "game/cardplay/tally.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/system_notify.hpp"
#include "game/farm/shelves_model.hpp"
#include "level_flow_fixture.hpp"

namespace fh::game {
namespace {

class EndOfLevel : public LevelFlowFixture {
 protected:
  UIGameEnd& OpenWon(int level, int stars, int winTimes) {
    store.SetInt("LevelStar" + std::to_string(level), stars);
    store.SetInt("level_win_times" + std::to_string(level), winTimes);
    levels().SetCurrentLevel(level);
    UIGameEnd::type = UIGameEnd::kWon;
    ui().OpenPanel(UIPanelType::UIGameEnd);
    return *UIGameEnd::Instance();
  }
  GameEndWinPoints& tally() { return *UIGameEnd::Instance()->gameEndWinPoints; }
  engine::Button* Check() {
    for (const auto& row : tally().shelvesController->Rows())
      for (const auto& slot : row->Slots())
        if (slot && slot->IsCurrentItem()) return slot->CheckMark();
    return nullptr;
  }
};

TEST_F(EndOfLevel, TheTallyPaysTheStoredStarsAndCountsTheFirstWinsPointsIntoTheWallet) {
  store.SetInt("points_count", 0);
  OpenWon(12, 3, 1);
  Run(0.8f + 2.1f + 0.05f);
  EXPECT_EQ(store.GetInt("pick_count", 0), 1 + 3) << "the first run's pick, and one per star";
  EXPECT_EQ(store.GetInt("shovel_count", 0), 10005);
  EXPECT_EQ(store.GetInt("Sickle_count", 0), 1001);
  Run(1.5f);
  EXPECT_EQ(Points(), 7000 + 10000) << "first win: time and win points";
  EXPECT_EQ(store.GetInt("user_level_exp", 0) + 100 * store.GetInt("user_level", 0) > 0, true);
}

// Mended: every point taken from the wallet reaches the shelves, and none arrives twice, also across a
// shelf item that fills up mid-way and a second start of the transfer.
TEST_F(EndOfLevel, OneTransferAtATimeLosesAndDuplicatesNothing) {
  store.SetInt("points_count", 25000);
  OpenWon(30, 0, 2);
  Run(0.8f + 2.1f + 0.2f);
  ASSERT_EQ(Points(), 25000);
  tally().StartTransfer();
  tally().StartTransfer();
  UIGameEnd::Instance()->VideoFinishedWinDoublePoints();  // a reward that starts one more
  Run(4.0f);
  auto& shelves = ShelvesModel::Instance();
  EXPECT_EQ(shelves.GetCurrenteExp(), 20000) << "the first step is full";
  EXPECT_EQ(Points(), 5000) << "the rest waits in the wallet for the next step";
  ASSERT_NE(Check(), nullptr);
  ASSERT_TRUE(Check()->ActiveInHierarchy()) << "the full item's check mark can be tapped";
  Check()->Click();
  Run(4.0f);
  EXPECT_EQ(shelves.shelfItemLevel, 1);
  EXPECT_EQ(shelves.GetCurrenteExp(), 5000);
  EXPECT_EQ(Points(), 0);
}

// Mended: a tally with no points to move (no OK button) still ends, so the panel does not hang.
TEST_F(EndOfLevel, ATallyWithoutPointsStillEnds) {
  store.SetInt("open_level_count", 3);
  store.SetInt("points_count", 0);
  OpenWon(2, 0, 2);
  Run(0.8f + 2.1f + 2.0f);
  EXPECT_FALSE(ui().IsOpen(UIPanelType::UIGameEnd));
  EXPECT_EQ(levels().CurrentLevel(), 3);
}

TEST_F(EndOfLevel, ACountUpStepsByAtLeastOne) {
  EXPECT_EQ(GameEndWinPoints::CountUpStep(1900), 100);
  EXPECT_EQ(GameEndWinPoints::CountUpStep(1000), 52);
  EXPECT_EQ(GameEndWinPoints::CountUpStep(7), 1) << "mended: a small total still counts up";
  EXPECT_EQ(GameEndWinPoints::FlightsFor(50), 1);
  EXPECT_EQ(GameEndWinPoints::FlightsFor(1000), 15);
  EXPECT_EQ(GameEndWinPoints::FlightsFor(100), 15);
}

TEST_F(EndOfLevel, AutomaticNextUpToEightOpenLevelsAndTheCountedStateAbove) {
  // The counted state first: the automatic next leaves the maps showing.
  for (int open : {9, 8}) {
    store.SetInt("open_level_count", open);
    store.SetInt("points_count", 0);
    ViewMapController::shouldShowPlay = false;
    OpenWon(4, 1, 2);
    levels().SetCurrentPoints(500);
    Run(0.8f + 2.1f + 0.3f);
    tally().OnButtonOKTaped();
    Run(6.0f);  // the points still counting up follow in a second batch
    if (open == 8) {
      EXPECT_FALSE(ui().IsOpen(UIPanelType::UIGameEnd));
      EXPECT_TRUE(ViewMapController::shouldShowPlay);
      EXPECT_EQ(levels().CurrentLevel(), 5);
      EXPECT_EQ(store.GetInt("progress6", 0), 1);
    } else {
      EXPECT_TRUE(ui().IsOpen(UIPanelType::UIGameEnd));
      EXPECT_EQ(UIGameEnd::type, UIGameEnd::kCounted);
      EXPECT_FALSE(ViewMapController::shouldShowPlay);
      UIGameEnd::Instance()->OnButtonNextTaped();
    }
    Run(1.5f);
  }
}

// Mended: the last level has no next one, and closing leaves no mark that runs the map chain later.
TEST_F(EndOfLevel, NextStopsAtTheLastLevelAndLeavesNoStrayMark) {
  // A run of the maps' chain would open the play panel.
  ViewMapController::shouldShowPlay = true;
  store.SetInt("open_level_count", 501);
  OpenWon(500, 3, 3);
  UIGameEnd::Instance()->OnButtonNextTaped();
  EXPECT_EQ(levels().CurrentLevel(), 500);
  EXPECT_FALSE(UIGameEnd::Instance()->shouldCheckPopUp);
  Run(1.0f);
  UIGameEnd::type = UIGameEnd::kFailed;
  ui().OpenPanel(UIPanelType::UIGameEnd);
  UIGameEnd::Instance()->OnButtonFailedCloseTaped();
  Run(1.0f);
  EXPECT_FALSE(ui().IsOpen(UIPanelType::UIPlay)) << "no chain ran";
}

TEST_F(EndOfLevel, TheVideoRewardsPayOnceEach) {
  auto& data = DataManager::Instance();
  store.SetInt("points_count", 0);
  levels().SetCurrentLevel(7);
  levels().SetCurrentPoints(1200);
  store.SetInt("level_win_times7", 2);
  UIGameEnd::type = UIGameEnd::kFailed;
  ui().OpenPanel(UIPanelType::UIGameEnd);
  host.commands.clear();
  SystemNotify::Instance().videoBonusType = VideoResquet::failed_get_points;
  SystemNotify::Instance().NotifyVideoWatched("");
  Run(3.0f);
  EXPECT_EQ(data.GetPointsCount(), 0);
  EXPECT_EQ(ShelvesModel::Instance().GetCurrenteExp(), 1200) << "and they reached the shelf";
}

// Mended: the kept panel started one more endless punch on its video button at each opening, so a player's
// tweens grew by one with every level ended.
TEST_F(EndOfLevel, OpeningTheKeptPanelAgainLeavesNoMoreTweensRunning) {
  SystemNotify::Instance().isVideoReady = true;
  std::vector<std::size_t> running;
  for (int opening = 0; opening < 4; ++opening) {
    levels().SetCurrentLevel(7);
    UIGameEnd::type = UIGameEnd::kFailed;
    ui().OpenPanel(UIPanelType::UIGameEnd);
    Run(1.0f);
    ui().ClosePanel();
    Run(1.0f);
    running.push_back(engine::World::Current().TweenCount());
  }
  EXPECT_EQ(running.back(), running[1]);
}

}  // namespace
}  // namespace fh::game

namespace fh::game {
namespace {

// Each step says what it is doing: a tapped OK gives way to the count of points still to fly, which counts down
// as they land; a full pot waits on a labelled button of a finger's size on screen; the count goes when the
// transfer ends, so the counted state's buttons stand alone.
TEST_F(EndOfLevel, OkGivesWayToTheCountingPointsAndAFullPotWaitsOnALabelledButton) {
  store.SetInt("open_level_count", 9);
  store.SetInt("points_count", 25000);
  OpenWon(30, 0, 2);
  Run(0.8f + 2.1f + 0.4f);
  engine::Node* sending = tally().Find("Sending");
  ASSERT_NE(sending, nullptr);
  EXPECT_FALSE(sending->ActiveSelf());
  tally().OnButtonOKTaped();
  Run(0.5f);
  EXPECT_FALSE(tally().buttonOK->ActiveSelf()) << "no greyed OK left standing";
  EXPECT_TRUE(sending->ActiveSelf());
  Run(4.0f);
  EXPECT_EQ(tally().FindAs<engine::Label>("Sending/Value")->Text(), "5000") << "what waits for the next step";
  engine::Button* check = Check();
  ASSERT_NE(check, nullptr);
  ASSERT_TRUE(check->ActiveInHierarchy());
  auto* label = check->FindAs<engine::Label>("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textId, 54) << "Continue";
  const engine::Vec2 low = check->LocalToWorld({-check->size.x / 2, -check->size.y / 2});
  const engine::Vec2 high = check->LocalToWorld({check->size.x / 2, check->size.y / 2});
  EXPECT_GE(std::min(high.x - low.x, high.y - low.y), 64.0f);
  check->Click();
  Run(6.0f);
  EXPECT_EQ(UIGameEnd::type, UIGameEnd::kCounted);
  EXPECT_FALSE(sending->ActiveSelf());
}

}  // namespace
}  // namespace fh::game
