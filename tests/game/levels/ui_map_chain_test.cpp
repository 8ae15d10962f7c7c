#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/lives_model.hpp"
#include "game/levels/chest_models.hpp"
#include "game/ui/ui_setting.hpp"
#include "ui_maps_fixture.hpp"

namespace fh::game {
namespace {

using V = BottomViewType;
using P = UIPanelType;

class MapChain : public MapsFixture {
 protected:
  // Rows that are due, by name; each due row notes its run in `ran`.
  std::vector<std::string> ran;
  std::function<bool()> Row(const std::string& name, bool& due) {
    return [this, name, &due] {
      if (due) ran.push_back(name);
      return due;
    };
  }
};

TEST_F(MapChain, OpensTheFirstDueRowAndTheRestOnLaterRunsInOrder) {
  bool pack = true, gift = true, login = true, win = true, rate = true;
  MapHooks& hooks = MapHooks::Live();
  hooks.offerPackOpened = Row("pack", pack);
  hooks.boosterGiftDue = Row("gift", gift);
  hooks.dailyLoginDue = Row("login", login);
  hooks.dailyWinDue = Row("win", win);
  int rateLevel = 0;
  hooks.ratePromptDue = [&](int open) {
    rateLevel = open;
    if (rate) ran.push_back("rate");
    return rate;
  };
  hooks.ratePromptShown = [&](int) { rate = false; };
  Progress(12, 2);
  LevelDataManager::Instance().SetStarCollected(11);
  Show(V::ViewMap);
  ViewMapController::shouldShowPlay = true;

  for (bool* row : {&pack, &gift, &login, &win}) {
    ViewMapController::CheckPopUp();
    *row = false;  // its panel was seen and closed
  }
  ViewMapController::CheckPopUp();
  EXPECT_EQ(ran, (std::vector<std::string>{"pack", "gift", "login", "win", "rate"}));
  EXPECT_EQ(rateLevel, 12);
  EXPECT_TRUE(ViewMapController::shouldShowPlay);

  // Then the last row: the highest open level's pre-level panel, also after an older level was played.
  LevelDataManager::Instance().SetCurrentLevel(4);
  ViewMapController::CheckPopUp();
  EXPECT_FALSE(ViewMapController::shouldShowPlay);
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);
  EXPECT_EQ(Stack().back(), P::UIPlay);

  // Nothing due and nothing asked: a run opens nothing.
  const auto before = Stack();
  ViewMapController::CheckPopUp();
  EXPECT_EQ(Stack(), before);
}

TEST_F(MapChain, RunsItsFirstRunAfterTheMapShowsAndCountsTheVisit) {
  bool login = true;
  MapHooks::Live().dailyLoginDue = Row("login", login);
  Show(V::ViewMapFarm);
  EXPECT_EQ(ViewMapController::EnterMapTimes(), 1);
  EXPECT_EQ(store.GetInt("progress1", 0), 1);
  EXPECT_TRUE(ran.empty());
  Run(0.6f);
  EXPECT_EQ(ran, std::vector<std::string>{"login"});
  Show(V::ViewMap);
  EXPECT_EQ(ViewMapController::EnterMapTimes(), 2);
}

TEST_F(MapChain, TheFarmRowsRunOnTheFarmMapAloneAndThePromotionOncePerShowing) {
  int promotions = 0, guides = 0;
  bool firstOpen = false;
  MapHooks& hooks = MapHooks::Live();
  hooks.bigAdOpened = [&] { return ++promotions, true; };
  hooks.farmFirstOpenDue = [&] { return firstOpen; };
  hooks.farmCheckGuide = [&] { ++guides; };

  Show(V::ViewMap);
  ViewMapController::CheckPopUp();
  EXPECT_EQ(promotions, 0);

  Show(V::ViewMapFarm);
  ViewMapController::CheckPopUp();
  ViewMapController::CheckPopUp();
  firstOpen = true;
  ViewMapController::CheckPopUp();
  EXPECT_EQ(promotions, 1);
  EXPECT_EQ(guides, 1);

  // A tutorial step holds back the pre-level panel, which a later run opens.
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_TRUE(ViewMapController::shouldShowPlay);
  firstOpen = false;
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
  bool named = false;
  MapHooks::Live().livesPanelPlayLevel = [&](int) { named = true; };
  LivesModel::Instance().SetCurrentLives(0);
  Show(V::ViewMap);
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_FALSE(ViewMapController::shouldShowPlay);
  EXPECT_FALSE(named);
  EXPECT_EQ(Stack(), std::vector<P>{P::UILives});
}

// A panel whose template is not there yet is not opened; the chain goes on as if it were open.
TEST_F(MapChain, ARowWhosePanelIsMissingOpensNothing) {
  bool login = true;
  MapHooks::Live().dailyLoginDue = Row("login", login);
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

class FarmStars : public MapsFixture {};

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
