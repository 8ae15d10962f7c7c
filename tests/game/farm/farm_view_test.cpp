// The farm view as the player meets it: plots unlocked, upgraded, harvested by the sickle and checked for
// offline earnings, on the farm map with its shell.
#include <gtest/gtest.h>

#include <sstream>

#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_land_model.hpp"
#include "game/farm/farm_tools_view.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/upgrade_times_model.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/levels/ui_maps_fixture.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

// Shows the farm on the maps' scene with the tables loaded, the clock marked as trusted and the
// first guide steps done. Tests set the model up first, then call Show, and let time pass with
// Run.
class FarmView : public MapsFixture {
 protected:
  void SetUp() override {
    MapsFixture::SetUp();
    // An empty result is the good one here: the prices and outputs the tests rely on come from
    // these tables.
    ASSERT_FALSE(DataUtil::GetLayerData().has_value());
    TimeManager::Instance().isNetworkTimeReady = true;
    DailyLoginFarmModel::RegisterTick();
    // Past the tutorial's first steps, so its dim stays away.
    FarmGuide::SetFinishFirstOpen(true);
    FarmGuide::SetFinishPlayFirstGame(true);
  }
  FarmLand& Plot(int i) { return *FarmLandItems::Instance()->Plot(i); }
  // Sets the cash to an exact amount by way of ChangeCash, which adds: first the whole balance is
  // taken off, then the amount is put on. The text may carry a unit, as in "9.996K".
  static void Cash(const char* amount) {
    DataManager& d = DataManager::Instance();
    d.ChangeCash(0, BigNum(0.0f) - d.GetCurrentCash());
    d.ChangeCash(0, BigNum(amount));
  }
  // Opens plots 0 to n - 1 in the model, at no cost in cash or picks. The tests call it before
  // Show, so the view comes up with these plots open.
  void OpenPlots(int n) {
    for (int i = 0; i < n; ++i) FarmLandModel::Instance().SetOpened(i);
  }
};

TEST_F(FarmView, UnlockingTakesExactlyThePriceAndAPickShortOpensTheOutOfToolsPanel) {
  (void)DataManager::Instance();
  Show(BottomViewType::ViewMapFarm);
  PickItemModel::Instance().SetCount(0);
  // Exactly the price of plot 0, so the missing pick is the one thing in the way. The refusal must
  // come before any cash is taken.
  Cash("10");
  Plot(0).OnButtonOpenTaped();
  EXPECT_EQ(Stack().back(), UIPanelType::UIOutOfTools);
  EXPECT_EQ(DataManager::Instance().GetCurrentCash().GetStringForShow(), "10") << "the cash is untouched";
  EXPECT_FALSE(FarmLandModel::Instance().IsOpened(0));

  PickItemModel::Instance().SetCount(1);
  Plot(0).OnButtonOpenTaped();
  EXPECT_TRUE(FarmLandModel::Instance().IsOpened(0));
  EXPECT_EQ(PickItemModel::Instance().Count(), 0);
  EXPECT_EQ(DataManager::Instance().GetCurrentCash().GetStringForShow(), "0");
  EXPECT_EQ(Plot(1).Face(), "unlockable") << "the next plot can be bought now";
  EXPECT_EQ(Plot(2).Face(), "locked");
  Run(1.0f);
  EXPECT_EQ(Plot(0).Face(), "producing");
}

TEST_F(FarmView, ARefusedSpendShowsTheNoCashTipAndChangesNothing) {
  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  PickItemModel::Instance().SetCount(5);
  ShovelItemModel::Instance().SetIsChecked(true);
  Plot(0).RefreshContent();
  const std::string price = FarmLandModel::Instance().GetOpenCashString(1);
  Cash("1");
  for (const bool upgrade : {false, true}) {
    // The text is static and would still hold the tip of the first round, so without clearing it
    // the second round could pass with no tip shown.
    UITips::contentString.clear();
    if (upgrade) {
      Plot(0).OnButtonUpgradeTaped();
    } else {
      Plot(1).OnButtonOpenTaped();
    }
    EXPECT_EQ(UITips::contentString, TextOf(186)) << upgrade;
    EXPECT_EQ(DataManager::Instance().GetCurrentCash().GetStringForShow(), "1") << upgrade;
  }
  EXPECT_FALSE(FarmLandModel::Instance().IsOpened(1));
  EXPECT_EQ(FarmLandModel::Instance().GetLevel(0), 0);
  EXPECT_EQ(PickItemModel::Instance().Count(), 5);
  // The exact price opens, and leaves nothing below zero.
  Cash(price.c_str());
  Plot(1).OnButtonOpenTaped();
  EXPECT_TRUE(FarmLandModel::Instance().IsOpened(1));
  EXPECT_GE(DataManager::Instance().GetCurrentCash().GetNum(), 0.0f);
}

TEST_F(FarmView, UpgradeStepsAndTheirGemBonus) {
  OpenPlots(1);
  Cash("1M");
  Show(BottomViewType::ViewMapFarm);
  ShovelItemModel::Instance().SetIsChecked(true);
  EXPECT_EQ(Plot(0).Face(), "upgrade");
  Plot(0).OnButtonUpgradeTaped();
  EXPECT_EQ(FarmLandModel::Instance().GetLevel(0), 1);

  const int gems = DataManager::Instance().GetGemsCount();
  // Stored levels count from 0 and shown ones from 1: stored 1 to 11 is shown 2 to 12. Passing 10
  // brings the 5 gems checked below.
  UpgradeTimesModel::Instance().ChangeSteps();  // 10x: shown levels 2 to 12 cross 10
  EXPECT_EQ(Plot(0).UpgradeLevels(), 10);
  Plot(0).OnButtonUpgradeTaped();
  EXPECT_EQ(FarmLandModel::Instance().GetLevel(0), 11);
  EXPECT_EQ(DataManager::Instance().GetGemsCount(), gems + 5);

  // Max with too little for one level still offers that one level (and refuses to pay for it).
  UpgradeTimesModel::Instance().ChangeSteps();
  Cash("1");
  Plot(0).RefreshContent();
  EXPECT_EQ(Plot(0).UpgradeLevels(), 1);
  Plot(0).OnButtonUpgradeTaped();
  EXPECT_EQ(FarmLandModel::Instance().GetLevel(0), 11);
  EXPECT_EQ(Stack().back(), UIPanelType::UITips);
}

// Whether the cash pays is decided on the amounts, to the last digit, never on the rounded texts on show.
TEST_F(FarmView, CashNearAPricePaysExactlyWhenItCoversThePrice) {
  FarmLandModel& model = FarmLandModel::Instance();
  DataManager& data = DataManager::Instance();
  OpenPlots(2);
  Show(BottomViewType::ViewMapFarm);
  PickItemModel::Instance().SetCount(3);
  ASSERT_EQ(model.GetOpenCashString(2), "10K");
  ASSERT_EQ(model.GetOpenPick(2), 3);
  // The shown texts are equal, but 9996 is less than 10000, so neither cash nor picks may go.
  Cash("9.996K");  // shown "10K", as the price is
  Plot(2).OnButtonOpenTaped();
  EXPECT_FALSE(model.IsOpened(2));
  EXPECT_EQ(UITips::contentString, TextOf(186));
  EXPECT_EQ(PickItemModel::Instance().Count(), 3);
  // 10004 - 10000 leaves 4. The tolerance allows for the float arithmetic at this size. The three
  // picks are used up in the same purchase.
  Cash("10.004K");
  Plot(2).OnButtonOpenTaped();
  EXPECT_TRUE(model.IsOpened(2));
  EXPECT_NEAR(data.GetCurrentCash().GetNum(), 4.0f, 0.01f);
  EXPECT_EQ(PickItemModel::Instance().Count(), 0);

  // Level 82 of plot 0 costs 1.027K, shown "1.03K": 1.026K pays for it in no mode, 1.027K does.
  model.SetLevel(0, 82);
  // GetRealString keeps the digits that GetStringForShow rounds away, so the price and the cash
  // can be told apart in the checks below.
  ASSERT_EQ(model.GetUpgradeCash(0, 82).GetRealString(), "1.027K");
  ShovelItemModel::Instance().SetIsChecked(true);
  const int gems = data.GetGemsCount();
  // All three modes have to refuse: 10x cannot pay for less than one level, and Max still offers
  // one level when the cash covers none.
  for (const UpgradeSteps steps : {UpgradeSteps::Upgrade1, UpgradeSteps::Upgrade10, UpgradeSteps::UpgradeMax}) {
    SCOPED_TRACE(static_cast<int>(steps));
    UpgradeTimesModel::Instance().SetSteps(steps);
    Cash("1.026K");
    Plot(0).RefreshContent();
    UITips::contentString.clear();
    Plot(0).OnButtonUpgradeTaped();
    EXPECT_EQ(UITips::contentString, TextOf(186));
    EXPECT_EQ(model.GetLevel(0), 82);
    EXPECT_EQ(data.GetCurrentCash().GetRealString(), "1.026K");
  }
  UpgradeTimesModel::Instance().SetSteps(UpgradeSteps::Upgrade1);
  Cash("1.027K");
  Plot(0).OnButtonUpgradeTaped();
  EXPECT_EQ(model.GetLevel(0), 83);
  EXPECT_EQ(data.GetCurrentCash().GetRealString(), "0");
  // Neither the three refusals nor the single level from 82 to 83 brings gems.
  EXPECT_EQ(data.GetGemsCount(), gems);
}

// A table where every level of plot 0 costs 123.4K, shown "123K": the shown price never stands in for it.
TEST_F(FarmView, AnUpgradeIsRefusedForLessThanItsPriceThoughTheShownPriceIsMet) {
  const auto real = engine::Ctx().assets->Read(DataUtil::TablePath("DataEn/1"));
  ASSERT_TRUE(real.has_value());
  std::istringstream rows(*real);
  std::string table, line;
  while (std::getline(rows, line)) {
    // Replaces the text between the first and second tab. A line with fewer than two tabs is left
    // as it is: with no tab at all, a + 1 wraps to 0 and b is npos as well.
    const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (b != std::string::npos) line.replace(a + 1, b - a - 1, "123.4K");  // column 0: the upgrade cost
    table += line + '\n';
  }
  // The changed copy goes under the test's own assets folder, so the shipped table is not touched.
  const auto path = dir / "assets" / DataUtil::TablePath("DataEn/1");
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, closed and flushed at the end of this statement, before the tables
  // are read again.
  std::ofstream(path) << table;
  // Done in a destructor so that it also happens when an ASSERT below leaves the test early.
  struct Reload {  // the next test loads the shipped tables again
    ~Reload() { DataUtil::ResetForTests(); }
  } reload;
  // SetUp has already loaded the shipped tables. They have to be dropped before GetLayerData reads
  // the changed one, and the ASSERT on level 5 proves that it did.
  DataUtil::ResetForTests();
  ASSERT_FALSE(DataUtil::GetLayerData().has_value());
  ASSERT_EQ(FarmLandModel::Instance().GetUpgradeCash(0, 5).GetRealString(), "123.4K");

  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  ShovelItemModel::Instance().SetIsChecked(true);
  // 123.2K and the price of 123.4K are both shown as "123K", but the cash is 200 short.
  Cash("123.2K");
  Plot(0).RefreshContent();
  DataManager& data = DataManager::Instance();
  const int gems = data.GetGemsCount();
  const int shovels = ReadInt("shovel_count");
  Plot(0).OnButtonUpgradeTaped();
  EXPECT_EQ(UITips::contentString, TextOf(186));
  EXPECT_EQ(FarmLandModel::Instance().GetLevel(0), 0);
  EXPECT_EQ(data.GetCurrentCash().GetRealString(), "123.2K");
  EXPECT_EQ(ReadInt("shovel_count"), shovels);
  EXPECT_EQ(data.GetGemsCount(), gems);
}

TEST_F(FarmView, TheSicklesTouchCreditsWhatIsStoredWhenTheTokenArrives) {
  OpenPlots(2);
  Show(BottomViewType::ViewMapFarm);
  FarmLandModel::Instance().ChangeCashSaved(0, BigNum("500"));
  const BigNum before = DataManager::Instance().GetCurrentCash();
  // The plot tells the sickle by its node's name, so a bare node called "Sickle" will do for the
  // touch.
  engine::Node other("Sickle");
  engine::Node stranger("Leaf");
  Plot(0).OnSickleTouch(stranger);
  Run(1.1f);
  EXPECT_EQ(DataManager::Instance().GetCurrentCash().GetStringForShow(), before.GetStringForShow())
      << "only the sickle harvests";
  // The touch sends a token off. The saved cash is read and credited when the token arrives about
  // a second later, so the store still holds 500 right after the touch.
  Plot(0).OnSickleTouch(other);
  EXPECT_EQ(FarmLandModel::Instance().GetCashSaved(0).GetStringForShow(), "500") << "nothing moves before arrival";
  Run(1.05f);
  // At least 500, not exactly: the open plot goes on producing while the token flies, and that is
  // paid out with it.
  EXPECT_GE(DataManager::Instance().GetCurrentCash().GetNum(), before.GetNum() + 500.0f);
  EXPECT_EQ(FarmLandModel::Instance().GetCashSaved(0).GetStringForShow(), "0");
  EXPECT_TRUE(FarmGuideFlags::Instance().isReadyUseShovel);
}

// A drag that jumps over a plot between two frames (a slow frame) still harvests it, and only once.
TEST_F(FarmView, TheSickleHarvestsAPlotItJumpedOverBetweenTwoFrames) {
  OpenPlots(3);
  LevelDataManager::Instance().SetOpenLevelsCount(30);  // the tools show
  Show(BottomViewType::ViewMapFarm);
  auto* sickle = dynamic_cast<SickleItem*>(world.SceneRoot().FindDeep("SickleItem"));
  ASSERT_NE(sickle, nullptr);
  FarmLandModel::Instance().ChangeCashSaved(1, BigNum("500"));
  const BigNum before = DataManager::Instance().GetCurrentCash();
  // The middles of plots 0 and 2 in world coordinates, the two ends of the jump over plot 1.
  const engine::Vec2 left = Plot(0).LocalToWorld({0.0f, 0.0f}), right = Plot(2).LocalToWorld({0.0f, 0.0f});
  ASSERT_GT((right - left).Length(), 300.0f) << "plot 1 lies between the two ends";
  sickle->BeginDrag(left);
  ASSERT_TRUE(sickle->Dragging());
  Run(0.05f);
  sickle->DragTo(right);
  Run(0.05f);
  // The sickle stays where it is for another frame. The path from the last point to this one is
  // empty and must not harvest plot 1 again.
  sickle->DragTo(right);
  Run(0.05f);
  sickle->EndDrag();
  Run(1.2f);
  EXPECT_EQ(FarmLandModel::Instance().GetCashSaved(1).GetStringForShow(), "0");
  const float gained = DataManager::Instance().GetCurrentCash().GetNum() - before.GetNum();
  EXPECT_GE(gained, 500.0f);
  // Two harvests of the 500 would give 1000 or more; the room in between is for what the plots
  // produced meanwhile.
  EXPECT_LT(gained, 1000.0f) << "harvested once";
}

TEST_F(FarmView, OfflineEarningsAreATenthOfWholeCyclesAfterMoreThanTwoMinutes) {
  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  struct Case {
    double away;
    bool offered;
  };
  // The limit is strict: exactly 120 s away offers nothing, 121 s does.
  for (const Case c : {Case{0.0, false}, Case{120.0, false}, Case{121.0, true}}) {
    // The plot is shown again that long after the farm's last save.
    FarmLand::enablingLastSave = c.away > 0.0 ? TimeManager::Instance().dateTime : 0;
    TimeManager::Instance().dateTime += static_cast<platform::Ticks>(c.away * platform::kTicksPerSecond);
    // Switching the plot off and on makes it reckon its offline earnings again, from
    // enablingLastSave to the present clock.
    Plot(0).SetActive(false);
    Plot(0).SetActive(true);
    const float t = FarmLandModel::Instance().GetTotalTime(0);
    // Whole cycles count, a started one does not, and a tenth is paid. Were t 4 s, 121 s would
    // hold 30 cycles and pay three times the output.
    const float expected =
        FarmLandModel::Instance().GetTotalOutput(0).GetNum() * static_cast<float>(static_cast<int>(c.away / t)) / 10.0f;
    if (c.offered) {
      EXPECT_NEAR(Plot(0).IdleSeeds().GetNum(), expected, expected * 0.02f);
      EXPECT_EQ(UIIdleSeeds::totolSeconds, 121);
      EXPECT_EQ(ReadInstant(FarmLand::LastSaveKey()), TimeManager::Instance().dateTime) << "the check saves";
    } else {
      EXPECT_EQ(Plot(0).IdleSeeds().GetNum(), 0.0f) << c.away;
    }
  }
  // The collection offers what plot 0 found, and the map chain shows it.
  FarmLand::enablingLastSave = TimeManager::Instance().dateTime;
  TimeManager::Instance().dateTime += 3600 * platform::kTicksPerSecond;
  Plot(0).SetActive(false);
  Plot(0).SetActive(true);
  // CheckIdle gathers what the plots found and sets the flag. CheckPopUp opens the panel and
  // clears the flag again, so the same offer does not come twice.
  FarmLandItems::Instance()->CheckIdle();
  EXPECT_TRUE(FarmLandItems::Instance()->shouldShowIdleSeed);
  ViewMapController::CheckPopUp();
  EXPECT_EQ(Stack().back(), UIPanelType::UIIdleSeeds);
  EXPECT_FALSE(FarmLandItems::Instance()->shouldShowIdleSeed);
}

TEST_F(FarmView, OfflineEarningsWaitUntilOfferedThoughTheNetworkTimeComesLateAndTheFarmIsHidden) {
  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  TimeManager::Instance().isNetworkTimeReady = false;
  FarmLand::enablingLastSave = TimeManager::Instance().dateTime;
  TimeManager::Instance().dateTime += 3600 * platform::kTicksPerSecond;
  Plot(0).SetActive(false);
  Plot(0).SetActive(true);
  EXPECT_EQ(Plot(0).IdleSeeds().GetNum(), 0.0f) << "no reckoning on an untrusted clock";
  // The time arrives while the farm is hidden.
  Plot(0).SetActive(false);
  TimeManager::Instance().isNetworkTimeReady = true;
  // Raised while the plot is inactive: it has to listen even then, or the earnings of this hour
  // would be lost.
  TimeManager::Instance().notifyNetworkTimeGot.Raise();
  const float earned = Plot(0).IdleSeeds().GetNum();
  ASSERT_GT(earned, 0.0f);
  // Shown, hidden and shown again before the offer: the amount stays, and nothing is counted twice.
  FarmLand::enablingLastSave = ReadInstant(FarmLand::LastSaveKey());
  Plot(0).SetActive(true);
  Plot(0).SetActive(false);
  Plot(0).SetActive(true);
  TimeManager::Instance().notifyNetworkTimeGot.Raise();
  EXPECT_EQ(Plot(0).IdleSeeds().GetNum(), earned);
  FarmLandItems::Instance()->CheckIdle();
  ViewMapController::CheckPopUp();
  ASSERT_EQ(Stack().back(), UIPanelType::UIIdleSeeds);
  EXPECT_EQ(UIIdleSeeds::idleSeeds.GetNum(), earned);
  EXPECT_EQ(Plot(0).IdleSeeds().GetNum(), 0.0f) << "offered once";
}

TEST_F(FarmView, TheOfflinePayoutPaysInFullWhenCutShortAndTheVideoDoublesOnce) {
  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  for (const bool cut : {false, true}) {
    Cash("0");
    // The amounts are static and have to be set before the panel opens.
    UIIdleSeeds::idleSeeds = BigNum("1000");
    UIIdleSeeds::totolSeconds = 7200;
    ui().OpenPanel(UIPanelType::UIIdleSeeds);
    Run(0.5f);
    UIIdleSeeds& panel = *UIIdleSeeds::Instance();
    const int picks = PickItemModel::Instance().Count();
    panel.VideoFinished();
    panel.VideoFinished();
    Run(1.5f);
    // 7200 s are two whole hours, so the tool bonus is 2, doubled to 4; the second call must not
    // make it 8. The cash goes from 1000 to 2000 in the same way.
    EXPECT_EQ(panel.rewardShovleAndSickleCount, 4) << "two hours away, doubled once";
    panel.OnButtonCollectSeedsTaped();
    EXPECT_EQ(PickItemModel::Instance().Count(), picks + 4);
    if (cut) {
      Run(0.6f);  // some coins are on their way, others not yet sent
      // Hiding the node stops the coins half way. What has not arrived yet must be credited all
      // the same, so both rounds end at 2000.
      ItemSeed::Instance()->SetActive(false);
    }
    Run(4.0f);
    if (cut) ItemSeed::Instance()->SetActive(true);
    EXPECT_NEAR(DataManager::Instance().GetCurrentCash().GetNum(), 2000.0f, 1.0f) << (cut ? "cut short" : "whole");
  }
}

TEST_F(FarmView, ThePickButtonReturnsToItsRestScaleAfterGainsInQuickSuccession) {
  Show(BottomViewType::ViewMapFarm);
  Run(0.5f);
  engine::Node* button = world.SceneRoot().FindDeep("PickItem");
  ASSERT_NE(button, nullptr);
  // The button has to be active through all its parents, or its animation would not be seen at
  // work.
  for (engine::Node* n = button; n; n = n->Parent()) n->SetActive(true);  // the tool bar as a later player sees it
  Run(0.5f);
  const float rest = button->scale.x;
  PickItemModel& picks = PickItemModel::Instance();
  // The gains follow so closely that one can meet the button while it is still enlarged. Code that
  // took the scale of that moment for the rest scale would leave the button too big at the end.
  for (const float gap : {0.1f, 0.25f, 0.05f}) {
    picks.SetCount(picks.Count() + 1);
    Run(gap);
  }
  Run(1.0f);
  EXPECT_FLOAT_EQ(button->scale.x, rest);
  EXPECT_FLOAT_EQ(button->scale.y, rest);
}

TEST_F(FarmView, ProductionGoesOnWhileThePlotIsHidden) {
  OpenPlots(1);
  Show(BottomViewType::ViewMapFarm);
  Run(0.5f);
  const float t = FarmLandModel::Instance().GetTotalTime(0);
  const float before = FarmLandModel::Instance().GetCashSaved(0).GetNum();
  Plot(0).SetActive(false);
  // Time for three cycles and a little more. Two are asked for, so the state of the cycle at the
  // moment of hiding does not matter.
  Run(t * 3.0f + 0.5f);
  Plot(0).SetActive(true);
  EXPECT_GE(FarmLandModel::Instance().GetCashSaved(0).GetNum(),
            before + 2.0f * FarmLandModel::Instance().GetTotalOutput(0).GetNum());
}

TEST_F(FarmView, OfflineToolBonusIsWholeHoursUpToFive) {
  struct Case {
    int seconds, bonus;
  };
  // Whole hours, cut at five: 3599 s gives 0, 21599 s is one second short of six hours and gives
  // 5, 100000 s holds 27 hours and still gives 5.
  for (const Case c : {Case{3599, 0}, Case{3600, 1}, Case{21599, 5}, Case{100000, 5}})
    EXPECT_EQ(UIIdleSeeds::ToolBonus(c.seconds), c.bonus) << c.seconds;
}

}  // namespace
}  // namespace fh::game
