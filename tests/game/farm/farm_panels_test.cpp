// The farm's panels and grants: the booster shop and its runs, the farm login's collection, the bee packs and
// the tutorial's order.
#include <gtest/gtest.h>

#include "engine/label.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/farm/booster_data_manager.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/farm/ui_booster.hpp"
#include "game/farm/ui_daily_login_farm.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/levels/ui_maps_fixture.hpp"
#include "game/ui/ui_successful.hpp"

namespace fh::game {
namespace {

// Plays the booster shop, the farm login, the bee packs and the tutorial on the maps scene,
// calling tap handlers and then reading the models, the store and the success panel's static
// fields. The set-up loads the farm's tables, marks the network time as arrived and registers the
// login's tick before a test opens a panel. Labels and multipliers that follow the clock change on
// a tick, so the tests run a little over a second before reading them. Moving the game clock
// directly stands for hours or days without stepping the world.
class FarmPanels : public MapsFixture {
 protected:
  void SetUp() override {
    MapsFixture::SetUp();
    ASSERT_FALSE(DataUtil::GetLayerData().has_value());
    TimeManager::Instance().isNetworkTimeReady = true;
    DailyLoginFarmModel::RegisterTick();
    (void)DataManager::Instance();
  }
};

TEST_F(FarmPanels, TheFirstTwoTimesOneHourIsFreeAndUsingItStartsItsRun) {
  LevelDataManager::Instance().SetOpenLevelsCount(7);
  // With its first two steps marked done, and no win yet, the tutorial has nothing to show over
  // the farm.
  FarmGuide::SetFinishFirstOpen(true);
  FarmGuide::SetFinishPlayFirstGame(true);
  Show(BottomViewType::ViewMapFarm);
  // A change by the difference, which leaves exactly 100 gems whatever the start was.
  DataManager::Instance().ChangeGemsCount(100 - DataManager::Instance().GetGemsCount());
  ui().OpenPanel(UIPanelType::UIBooster);
  auto* panel = ui().GetPanelAs<UIBooster>(UIPanelType::UIBooster);
  ASSERT_NE(panel, nullptr);
  panel->OnButtonBoosterBuyTaped(0);
  EXPECT_EQ(DataManager::Instance().GetGemsCount(), 100);
  EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H), 1);
  EXPECT_EQ(UISuccessful::content, "2x income for 1h");
  EXPECT_EQ(UISuccessful::type, UISuccessfullType::Boost2x);
  panel->OnButtonBoosterBuyTaped(0);
  EXPECT_EQ(DataManager::Instance().GetGemsCount(), 50) << "the second costs 50";
  // Only 50 gems are left, so the tap must neither sell nor take a part of the price.
  panel->OnButtonBoosterBuyTaped(2);
  EXPECT_EQ(DataManager::Instance().GetGemsCount(), 50) << "2000 gems are refused";

  int changed = 0;
  UIBooster::actionBoosterChanged.Add([&] { ++changed; });
  // The use buttons are numbered by type and then by duration: type times the number of durations,
  // plus the duration. The double income is type 0, so its index is the duration alone.
  panel->OnButtonUseTaped(0 * kBoosterTimes + static_cast<int>(BOOSTER_TIME::BOOSTER_TIME_1H));
  EXPECT_EQ(changed, 1);
  // Two were owned, the free one and the bought one; using one leaves 1.
  EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_1H), 1);
  EXPECT_DOUBLE_EQ(BoosterDataManager::Instance().GetBoosterLeftTime(BOOSTER_TYPE::BOOSTER_2X), 3600.0);
  EXPECT_EQ(panel->ActiveRows(), 1);
  EXPECT_EQ(store.GetInt("use_free_boost", 0), 1);
  // The multiplier is brought up to date by a tick, so it needs a little over a second to follow.
  Run(1.1f);
  EXPECT_FLOAT_EQ(WareHouseBoosters::totalTimes, 2.0f);

  // Once the run is over, the next redraw takes its row away.
  TimeManager::Instance().dateTime += 3601 * platform::kTicksPerSecond;
  // 3601 seconds is one past the hour's run, and the row goes at the redraw, not by itself.
  panel->RefreshContent();
  EXPECT_EQ(panel->ActiveRows(), 0);
}

TEST_F(FarmPanels, RunningRowsShowTwoPartsAtMost) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The first case is 1 day, 5 hours and 3 minutes, and the minutes are dropped as a third part.
  // Days are not turned into months, so 40 stay 40, and each part keeps its trailing space.
  for (const Case c : {Case{86400 + 5 * 3600 + 3 * 60, "1d 5h "}, Case{5 * 60 + 7, "5m 7s "}, Case{59, "59s "},
                       Case{40 * 86400.0 + 3600, "40d 1h "}})
    EXPECT_EQ(ActiveBoosterItem::LeftText(c.seconds), c.text);
}

TEST_F(FarmPanels, UsingATimedBoosterTakesOneBeforeItRuns) {
  using T = BOOSTER_TYPE;
  ui().OpenPanel(UIPanelType::UIBooster);
  auto* panel = ui().GetPanelAs<UIBooster>(UIPanelType::UIBooster);
  ASSERT_NE(panel, nullptr);
  BoosterDataManager& data = BoosterDataManager::Instance();
  const int row = static_cast<int>(T::BOOSTER_4X) * kBoosterTimes + static_cast<int>(BOOSTER_TIME::BOOSTER_TIME_1H);
  // The handler is called with none owned: it must not start a run that nothing has paid for.
  panel->OnButtonUseTaped(row);
  EXPECT_EQ(data.GetBoosterLeftTime(T::BOOSTER_4X), 0.0) << "none owned, none run";
  ASSERT_TRUE(data.ChangeBooster(T::BOOSTER_4X, 1, BOOSTER_TIME::BOOSTER_TIME_1H));
  // One is owned now, so the tap takes it and starts a full hour.
  panel->OnButtonUseTaped(row);
  EXPECT_DOUBLE_EQ(data.GetBoosterLeftTime(T::BOOSTER_4X), 3600.0);
  EXPECT_EQ(data.GetBoosterCount(T::BOOSTER_4X, BOOSTER_TIME::BOOSTER_TIME_1H), 0);
}

TEST_F(FarmPanels, TheFarmLoginGrantsTheDaysBoostersAndMarksTheDay) {
  LevelDataManager::Instance().SetOpenLevelsCount(10);
  ui().OpenPanel(UIPanelType::UIDailyLoginFarm);
  auto* panel = ui().GetPanelAs<UIDailyLoginFarm>(UIPanelType::UIDailyLoginFarm);
  ASSERT_NE(panel, nullptr);
  panel->OnButtonCollectTaped();
  EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_10M),
            1);
  EXPECT_EQ(UISuccessful::title, "Congratulations");
  EXPECT_EQ(UISuccessful::content, "2x income for 10M");
  // Collecting moves the index from 0 to 1 and puts the next login into the future; without both
  // the same day could be collected again.
  EXPECT_EQ(DailyLoginFarmModel::Instance().BonusIndex(), 1);
  EXPECT_GT(DailyLoginFarmModel::Instance().GetNextBonusTime(), 0);
  // Days are counted from 0, and a day with several boosters lists them in one line, separated by
  // commas.
  EXPECT_EQ(UIDailyLoginFarm::DayContent(6), "5x income for 10M, 10x income for 10M, 100x income for 10M");
}

TEST_F(FarmPanels, TheFarmLoginCollectsOnlyWhenDueAndItsButtonAppearsWhenDue) {
  LevelDataManager::Instance().SetOpenLevelsCount(10);
  Show(BottomViewType::ViewMapFarm);
  auto* item = dynamic_cast<DailyLoginFarmItem*>(world.SceneRoot().FindDeep("DailyLoginFarmItem"));
  ASSERT_NE(item, nullptr);
  // Long enough for a tick, which has to bring up the button by itself.
  Run(1.5f);
  EXPECT_TRUE(item->Find("Content")->ActiveSelf()) << "a due login shows its button without a change of count";
  EXPECT_TRUE(item->Find("Content/Tips")->ActiveSelf());

  ui().OpenPanel(UIPanelType::UIDailyLoginFarm);
  auto* panel = ui().GetPanelAs<UIDailyLoginFarm>(UIPanelType::UIDailyLoginFarm);
  ASSERT_NE(panel, nullptr);
  panel->OnButtonCollectTaped();
  // The first tap has used up the day. If this one were granted too, the next day's booster, 4x
  // for 10 minutes, would appear in the count below.
  panel->OnButtonCollectTaped();
  EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_2X, BOOSTER_TIME::BOOSTER_TIME_10M),
            1);
  EXPECT_EQ(BoosterDataManager::Instance().GetBoosterCount(BOOSTER_TYPE::BOOSTER_4X, BOOSTER_TIME::BOOSTER_TIME_10M), 0)
      << "the second tap is not due";
  EXPECT_EQ(DailyLoginFarmModel::Instance().BonusIndex(), 1);
  // No count of -1 reaches a label: a clock set back hides the count and offers nothing.
  TimeManager::Instance().dateTime -= 3 * 86400 * platform::kTicksPerSecond;
  // Lets a tick redraw the panel with the clock three days back; a minus sign in the text would
  // mean that the -1 had been printed.
  Run(1.5f);
  EXPECT_EQ(panel->FindAs<engine::Label>("Frame/Content/Next")->Text().find('-'), std::string::npos);
  item->RefreshContent();
  EXPECT_EQ(item->FindAs<engine::Label>("Content/Countdown/Time")->Text().find('-'), std::string::npos);
  // A clock before the last collection is not a due login, so the tap must leave the index at 1.
  panel->OnButtonCollectTaped();
  EXPECT_EQ(DailyLoginFarmModel::Instance().BonusIndex(), 1);
}

TEST_F(FarmPanels, ABeePackGrantsItsWholeTableThroughTheHost) {
  (void)LivesModel::Instance();
  const int gems = DataManager::Instance().GetGemsCount();
  const int picks = PickItemModel::Instance().Count();
  // Puts 1000 seconds on the clock first, to show that the pack's 7200 are added to them and do
  // not replace them: 8200 in all.
  LivesModel::Instance().AddUnlimitedLivesTime(1000);
  Show(BottomViewType::ViewMapFarm);  // the farm puts its grant into the host bridge
  // The purchase comes in as a product id through the same bridge the host uses, not by a call to
  // the pack itself.
  SystemNotify::Instance().NotifyItemBought("13");
  EXPECT_EQ(DataManager::Instance().GetGemsCount(), gems + 1000);
  EXPECT_EQ(PickItemModel::Instance().Count(), picks + 20);
  // A fresh farm starts from the shown count, so the stored number is that start plus the pack's
  // 200.
  EXPECT_EQ(store.GetInt("shovel_count", 0), ShovelItemModel::kShownCount + 200);
  EXPECT_EQ(store.GetInt("Sickle_count", 0), SickleItemModel::kShownCount + 20);
  // One second of slack for the frames that ran while the view was opened.
  EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 8200, 1);
  EXPECT_EQ(UISuccessful::content, "Big bee pack");
  EXPECT_EQ(UISuccessful::type, UISuccessfullType::BeePack);
}

TEST_F(FarmPanels, TheTutorialShowsItsStepsInOrderAndReadsOnlyOnesAsDone) {
  Show(BottomViewType::ViewMapFarm);
  FarmGuide& guide = *FarmGuide::Instance();
  // The guide reads the flags when it is checked, so each change of a flag below is followed by
  // another check.
  guide.CheckGuide();
  EXPECT_EQ(guide.Showing(), FarmGuide::Step::FirstOpen);
  store.SetInt("guide_first_open", 2);
  EXPECT_FALSE(FarmGuide::FinishFirstOpen()) << "only a 1 reads as done";
  FarmGuide::SetFinishFirstOpen(true);
  FarmGuide::SetFinishPlayFirstGame(true);
  guide.CheckGuide();
  EXPECT_FALSE(guide.Shown()) << "no win yet: the sickle step waits";
  // Readiness and completion are separate flags: a step shows when it is ready, not yet finished,
  // and the steps before it are done.
  FarmGuide::SetIsReadyUseSickle(true);
  guide.CheckGuide();
  EXPECT_EQ(guide.Showing(), FarmGuide::Step::UseSickle);
  // A stored readiness of the shovel step from an earlier run does not show it; a payout in this one does.
  FarmGuide::SetFinishUseSickle(true);
  store.SetInt("guide_use_shovel_ready", 1);
  guide.CheckGuide();
  EXPECT_FALSE(guide.Shown());
  FarmGuide::SetIsReadyUseShovel(true);
  guide.CheckGuide();
  EXPECT_EQ(guide.Showing(), FarmGuide::Step::UseShovel);
  ShovelItemModel::Instance().SetIsChecked(true);
  FarmGuide::SetFinishUseShovel(true);
  // No check is asked for here: with the last step finished, the guide has to go away in the
  // frames that follow.
  Run(0.5f);
  EXPECT_FALSE(guide.Shown());
}

}  // namespace
}  // namespace fh::game
