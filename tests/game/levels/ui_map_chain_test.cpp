#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "game/core/data_manager.hpp"
#include "game/core/remote_tuning.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/all_packs_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/events/daily_login_model.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/levels/chest_models.hpp"
#include "game/promotion/big_ad.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/ui/ui_setting.hpp"
#include "ui_maps_fixture.hpp"

namespace fh::game {
namespace {

using V = BottomViewType;
using P = UIPanelType;

// A player past the farm tutorial's first steps, for whom no row is due until a test makes it so.
class MapChain : public MapsFixture {
 protected:
  void SetUp() override {
    MapsFixture::SetUp();
    PastFarmFirstSteps();
  }
  // The first offer pack's loss trigger, on the network's time; the pack's panel opens itself.
  void PackDue() {
    TimeManager::Instance().isNetworkTimeReady = true;
    (void)DataManager::Instance();  // counts this launch
    store.SetInt("start_times", 1);
    store.SetInt("failed_times", AllPacksModel::startFailedTimes[0]);
  }
  // The panel on top, or none (-1).
  P Top() { return Stack().empty() ? static_cast<P>(-1) : Stack().back(); }
};

TEST_F(MapChain, OpensTheFirstDueRowAndTheRestOnLaterRunsInOrder) {
  constexpr int kOpen = 43;  // in every pack's window, past the booster gift's levels, at a rating level
  ASSERT_NE(std::find(RemoteTuning::Instance().ratePopUpLevels.begin(), RemoteTuning::Instance().ratePopUpLevels.end(),
                      kOpen),
            RemoteTuning::Instance().ratePopUpLevels.end());
  Progress(kOpen, 2);
  LevelDataManager::Instance().SetStarCollected(kOpen - 1);
  PackDue();
  DailyLoginModel::Instance().isShowDailyLogin = true;  // the calendar's day is not collected
  DailyWinModel::Instance().SetRewardsOwed(true);
  Show(V::ViewMap);
  ViewMapController::shouldShowPlay = true;

  // Each run opens the first due row's panel; what makes a row due no longer is its panel's work (the pack's
  // trigger and the gift are spent by showing, the day's bonus and the owed rewards by a claim).
  std::vector<P> opened;
  ViewMapController::CheckPopUp();
  opened.push_back(Top());
  ViewMapController::CheckPopUp();
  opened.push_back(Top());
  ViewMapController::CheckPopUp();
  opened.push_back(Top());
  DailyLoginModel& login = DailyLoginModel::Instance();
  login.SetBonusCollected(login.GetDailyDay(), true);
  ViewMapController::CheckPopUp();
  opened.push_back(Top());
  DailyWinModel::Instance().SetRewardsOwed(false);
  ViewMapController::CheckPopUp();
  opened.push_back(Top());
  EXPECT_EQ(opened, (std::vector<P>{P::UIAllPacks, P::UIBoosterReceived, P::UIDailyLogin, P::UIDailyWin, P::UIRateUs}));
  EXPECT_EQ(store.GetInt("rate_has_popup" + std::to_string(kOpen), 0), 1) << "asked for the open levels";
  for (P marked : {P::UIAllPacks, P::UIBoosterReceived, P::UIDailyLogin, P::UIDailyWin})
    EXPECT_TRUE(ui().GetPanel(marked)->shouldCheckPopUp) << PanelTypeName(marked);
  EXPECT_TRUE(ViewMapController::shouldShowPlay);

  // Then the last row: the highest open level's pre-level panel, also after an older level was played.
  LevelDataManager::Instance().SetCurrentLevel(4);
  ViewMapController::CheckPopUp();
  EXPECT_FALSE(ViewMapController::shouldShowPlay);
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), kOpen);
  EXPECT_EQ(Top(), P::UIPlay);

  // Nothing due and nothing asked: a run opens nothing.
  const auto before = Stack();
  ViewMapController::CheckPopUp();
  EXPECT_EQ(Stack(), before);
}

TEST_F(MapChain, RunsItsFirstRunAfterTheMapShowsAndCountsTheVisit) {
  LevelDataManager::Instance().SetOpenLevelsCount(DailyLoginModel::openLevel + 1);
  DailyLoginModel::Instance().isShowDailyLogin = true;
  Show(V::ViewMapFarm);
  EXPECT_EQ(ViewMapController::EnterMapTimes(), 1);
  EXPECT_EQ(store.GetInt("progress1", 0), 1);
  EXPECT_TRUE(Stack().empty());
  Run(0.6f);
  EXPECT_EQ(Stack(), std::vector<P>{P::UIDailyLogin});
  Show(V::ViewMap);
  EXPECT_EQ(ViewMapController::EnterMapTimes(), 2);
}

TEST_F(MapChain, TheFarmRowsRunOnTheFarmMapAloneAndThePromotionOncePerShowing) {
  LevelDataManager::Instance().SetOpenLevelsCount(UIBigAd::kPlainAfterLevels + 1);
  BigAd::Instance().hasBigAdLoaded = true;  // offered on every third map showing, the second one first
  Show(V::ViewMap);
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(Stack().empty());
  FarmGuide::SetFinishFirstOpen(false);
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(Stack().empty()) << "the farm tutorial is not the level map's";

  FarmGuide::SetFinishFirstOpen(true);
  Show(V::ViewMapFarm);
  ViewMapController::CheckPopUp();
  EXPECT_EQ(Stack(), std::vector<P>{P::UIBigAd});
  EXPECT_TRUE(ui().GetPanel(P::UIBigAd)->shouldCheckPopUp);
  ui().GetPanel(P::UIBigAd)->OnCloseAnimationFinshied();  // closing runs the chain: nothing more is due
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(Stack().empty()) << "once per showing";
  ASSERT_NE(FarmGuide::Instance(), nullptr);
  EXPECT_EQ(FarmGuide::Instance()->Showing(), FarmGuide::Step::None);
  FarmGuide::SetFinishFirstOpen(false);
  ViewMapController::CheckPopUp();
  EXPECT_EQ(FarmGuide::Instance()->Showing(), FarmGuide::Step::FirstOpen);

  // A tutorial step holds back the pre-level panel, which a later run opens.
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(ViewMapController::shouldShowPlay);
  FarmGuide::SetFinishFirstOpen(true);
  OnlyOneGuide::count = 1;
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(ViewMapController::shouldShowPlay);
  OnlyOneGuide::count = 0;
  ViewMapController::CheckPopUp();
  EXPECT_FALSE(ViewMapController::shouldShowPlay);
  EXPECT_EQ(Stack(), std::vector<P>{P::UIPlay});
}

// The rate prompt may close over a board in play; the chain run then must not change the level.
TEST_F(MapChain, TheLastRowLeavesTheLevelAloneWhileABoardIsInPlay) {
  Progress(10, 2);
  LevelDataManager::Instance().SetStarCollected(9);
  Show(V::ViewMapFarm);
  Show(V::ViewSolitairePyramid);
  LevelDataManager::Instance().SetCurrentLevel(5);
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 5);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(ViewMapController::shouldShowPlay);  // kept for the next map showing

  Show(V::ViewMapFarm);
  Run(0.6f);
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 10);
  EXPECT_EQ(Stack(), std::vector<P>{P::UIPlay});
}

// The rating prompt comes at its levels, once, and its closing runs the chain on to the pre-level panel.
TEST_F(MapChain, TheRatingPromptComesOnceAtItsLevelAndClosesIntoTheChain) {
  Progress(9, 2);
  LevelDataManager::Instance().SetStarCollected(8);
  ViewMapController::shouldShowPlay = true;
  Show(V::ViewMap);
  Run(0.6f);
  ASSERT_EQ(Stack(), std::vector<P>{P::UIRateUs});
  EXPECT_EQ(store.GetInt("rate_has_popup9", 0), 1);
  ui().GetPanel(P::UIRateUs)->OnCloseAnimationFinshied();
  EXPECT_EQ(Stack(), std::vector<P>{P::UIPlay});
}

TEST_F(MapChain, WithoutALifeTheLastRowOpensTheLivesPanelNamingNoLevel) {
  UILives::openPlayLevel = -1;
  LivesModel::Instance().SetCurrentLives(0);
  Show(V::ViewMap);
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_FALSE(ViewMapController::shouldShowPlay);
  EXPECT_EQ(UILives::openPlayLevel, -1);
  EXPECT_EQ(Stack(), std::vector<P>{P::UILives});
}

// A panel whose template is not there yet is not opened; the chain goes on as if it were open.
TEST_F(MapChain, ARowWhosePanelIsMissingOpensNothing) {
  LevelDataManager::Instance().SetOpenLevelsCount(DailyLoginModel::openLevel + 1);
  DailyLoginModel::Instance().isShowDailyLogin = true;
  // The calendar's panel is shadowed by one that cannot be built.
  std::ofstream(dir / "assets/templates/LoadItems/UIDailyLogin.xml") << "<NoSuchPanelClass/>\n";
  Show(V::ViewMap);
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(Stack().empty());
  EXPECT_NE(ui().LastError().find("UIDailyLogin"), std::string::npos);
}

TEST_F(MapChain, TheBackKeyOpensSettingsOnlyWithNoPanelShowing) {
  Show(V::ViewMap);
  ui().OpenPanel(P::UIPlay);
  Run(0.35f);
  world.PressBack();
  Run(kFrame);
  EXPECT_EQ(Stack(), std::vector<P>{P::UIPlay});
  ui().ClosePanel();
  Run(0.35f);
  UISetting::currentType = V::ViewSolitairePyramid;
  world.PressBack();
  Run(kFrame);
  EXPECT_EQ(Stack(), std::vector<P>{P::UISetting});
  EXPECT_EQ(UISetting::currentType, V::ViewMapFarm);
}

// --- the farm map's flight ---

class FarmStars : public MapChain {};

TEST_F(FarmStars, TheChainFliesTheNewestWinsStarsOnceAndThenOpensTheNextLevel) {
  Show(V::ViewMapFarm);
  EXPECT_FALSE(MapFarm::Instance()->shouldShowStars);  // one open level: nothing to carry

  Progress(7, 2);                            // a first win of level 6 with two stars opened level 7
  MapView(V::ViewMapFarm).SetActive(false);  // the farm map is shown again
  MapView(V::ViewMapFarm).SetActive(true);
  MapFarm& farm = *MapFarm::Instance();
  EXPECT_TRUE(farm.shouldShowStars);
  Run(0.6f);  // the chain's first run starts the flight
  EXPECT_TRUE(farm.Flying());
  EXPECT_FALSE(farm.shouldShowStars);
  EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(6));
  EXPECT_FALSE(MapView(V::ViewMapFarm).Tapable());
  // 0.1 + 2 x 0.25 + 0.3 + 0.1 + 0.5 after the start the first star lands.
  Run(1.5f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 1);
  Run(2.0f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 2);
  EXPECT_TRUE(MapView(V::ViewMapFarm).Tapable());
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
  EXPECT_EQ(Stack(), std::vector<UIPanelType>{UIPanelType::UIPlay});

  ui().ClosePanel();
  Show(V::ViewMap);
  Show(V::ViewMapFarm);
  EXPECT_FALSE(MapFarm::Instance()->shouldShowStars);
}

TEST_F(FarmStars, StarsOfAFlightCutShortAreStillCredited) {
  Progress(6, 3);
  Show(V::ViewMapFarm);
  Run(0.6f);
  ASSERT_TRUE(MapFarm::Instance()->Flying());
  Run(0.4f);  // shown, none arrived
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
  views->ChangeView(V::ViewMap);
  Run(1.0f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);
  EXPECT_FALSE(MapFarm::Instance()->Flying());
  Run(3.0f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);  // and never twice
}

TEST_F(FarmStars, AFullChestTakesNoMoreStars) {
  for (int i = 0; i < 19; ++i) StarChestModel::Instance().AddOneStar();
  Progress(3, 3);
  Show(V::ViewMapFarm);
  Run(5.0f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 20);
}

}  // namespace
}  // namespace fh::game
