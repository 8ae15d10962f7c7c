/*
 * Drives the lives, booster, inventory and broken-heart panels by opening them for real and
 * calling their button handlers. A handler changes the lives or booster model and the stored gems,
 * and the tests read the outcome from those, from the label texts and from the stack of open
 * panels. Requests to the host are recorded by the fixture, and a watched video is played back as
 * a message to SystemNotify. Time has several sources: Run moves the world, the clock moves the
 * date, and TimePassOneSeconds moves life regeneration, so a test has to advance the one its check
 * depends on.
 */
#include <algorithm>
#include <climits>

#include "../cardplay/level_flow_fixture.hpp"
#include "engine/button.hpp"
#include "engine/label.hpp"
#include "game/cardplay/booster_buttons.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/remote_tuning.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/economy/ui_break_heart.hpp"
#include "game/economy/ui_inventory.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_successful.hpp"

namespace fh::game {
namespace {

using T = UIPanelType;

class EconomyPanels : public LevelFlowFixture {
 protected:
  // The level to start and the retry gift are static and outlive a test, so they are put back to
  // "none" here. Twenty open levels are the default that the booster tests build on; some set
  // their own number.
  void SetUp() override {
    LevelFlowFixture::SetUp();
    UILives::openPlayLevel = -1;
    UIRetryBooster::boosterType = UIRetryBooster::kNone;
    store.SetInt("open_level_count", 20);
    SystemNotify::SetGameSceneReady(true);
  }
  void TearDown() override { LevelFlowFixture::TearDown(); }
  LivesModel& lives() { return LivesModel::Instance(); }
  BoosterModel& boosters() { return BoosterModel::Instance(); }
  // Reads the saved value and not a model's, so the checks see what a purchase really left in the
  // store.
  int Gems() { return store.GetInt("gems_count", 0); }
  void SetGems(int gems) { store.SetInt("gems_count", gems); }
  UILives& OpenLives() {
    ui().OpenPanel(T::UILives);
    return *UILives::Instance();
  }
  // The panel must have been opened before this is called. The path goes into the failure message,
  // so a renamed node is easy to find.
  template <class N = engine::Node>
  N& In(UIPanelType type, const std::string& path) {
    N* node = ui().GetPanel(type)->FindAs<N>(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  std::string LivesText(const std::string& path) {
    return In<engine::Label>(T::UILives, "Frame/Content/" + path).Text();
  }
  bool LivesEnabled(const std::string& offer) {
    return In<engine::Button>(T::UILives, "Frame/Content/" + offer).Enabled();
  }
  // Lets a success panel go by itself.
  void Settle() { Run(2.5f); }
  // The wallet opened the store; the player closes it again.
  bool StoreOpened() {
    // Asking also closes the store, so a second refusal in the same test shows as a new opening
    // and not as a leftover of the first.
    UIBasePanel* shop = ui().GetPanel(UIPanelType::UIStore);
    if (!shop || !ui().IsOpen(UIPanelType::UIStore)) return false;
    ui().ClosePanel(*shop);
    return true;
  }
};

// --- the lives panel ---

TEST_F(EconomyPanels, TheLivesPanelShowsTheNextLifeTheFullStateAndUnlimitedLives) {
  // Two of five lives are spent and 600 of the 1800 seconds of a period pass, which leaves 1200
  // seconds, or 20:00.
  lives().SubtracALife();
  lives().SubtracALife();
  for (int i = 0; i < 600; ++i) lives().TimePassOneSeconds();
  OpenLives();
  EXPECT_EQ(LivesText("Status/TimeLeft"), "Next Life in 20:00");
  EXPECT_EQ(LivesText("Status/Max"), "3/5");
  EXPECT_TRUE(LivesEnabled("Offers/Watch"));
  EXPECT_TRUE(LivesEnabled("Offers/Refill"));
  // The model counts down by ticks while the label is redrawn on the panel's own timer, so both
  // must move before 19:59 can show.
  clock.Advance(1.0);
  lives().TimePassOneSeconds();
  Run(1.05f);  // the panel's own second
  EXPECT_EQ(LivesText("Status/TimeLeft"), "Next Life in 19:59");

  // Three lives plus five is held at the maximum of five. Full lives switch off Watch and Refill,
  // but a higher maximum can still be bought.
  lives().AddLives(5);
  UILives::Instance()->RefreshContent();
  EXPECT_EQ(LivesText("Status/TimeLeft"), "Your lives are full!");
  EXPECT_FALSE(LivesEnabled("Offers/Watch"));
  EXPECT_FALSE(LivesEnabled("Offers/Refill"));
  EXPECT_TRUE(LivesEnabled("Offers/MaxAdd"));

  // A life is spent first so that the disabled offers cannot be put down to full lives. 3725
  // seconds are 3600 + 120 + 5, hence 1h 2m 5s.
  lives().SubtracALife();
  lives().AddUnlimitedLivesTime(3725);
  UILives::Instance()->RefreshContent();
  EXPECT_EQ(LivesText("Status/TimeLeft"), "Unlimited lives end in 1h 2m 5s ");
  EXPECT_FALSE(LivesEnabled("Offers/Watch")) << "unlimited lives need neither";
  EXPECT_FALSE(LivesEnabled("Offers/Refill"));

  // Three steps take the maximum from 5 to 8, where the offer ends.
  for (int i = 0; i < 3; ++i) lives().AddMaxLives();
  UILives::Instance()->RefreshContent();
  EXPECT_FALSE(LivesEnabled("Offers/MaxAdd")) << "8 is the most";
}

TEST_F(EconomyPanels, EachPurchaseChargesOnceGrantsAndConfirmsAndARefusalChangesNothing) {
  struct Case {
    const char* offer;
    int gems;
    bool paid;
  };
  // Lives must be missing here, because a refill is refused while they are full.
  lives().SubtracALife();
  lives().SubtracALife();
  auto& panel = OpenLives();

  // One gem short of the refill price of 99, the nearest amount that must still be refused.
  SetGems(98);
  panel.OnButtonBuyRefillTaped();
  EXPECT_EQ(Gems(), 98);
  EXPECT_EQ(lives().CurrentLives(), 3);
  EXPECT_TRUE(StoreOpened()) << "the wallet opens the store";
  EXPECT_FALSE(ui().IsOpen(T::UISuccessful));

  SetGems(1000);
  panel.OnButtonBuyRefillTaped();
  panel.OnButtonBuyRefillTaped();  // a second tap finds the lives full
  // 1000 - 99 = 901, so two taps made one charge.
  EXPECT_EQ(Gems(), 901);
  EXPECT_EQ(lives().CurrentLives(), 5);
  // A value of -1 means that no regeneration period is running, as it should be once the lives are
  // full.
  EXPECT_EQ(lives().PassedSeconds(), -1);
  EXPECT_EQ(UISuccessful::content, "You have refill all the lives");
  EXPECT_EQ(UISuccessful::type, UISuccessfullType::Lives);
  EXPECT_EQ(UISuccessful::title, "Purchase Successful!");
  EXPECT_EQ(Stack(), (std::vector<T>{T::UILives, T::UISuccessful}));
  Settle();

  // 901 - 199 = 702. The bigger maximum also fills the lives, from 5 to 6.
  panel.OnButtonBuyMaxAddTaped();
  EXPECT_EQ(Gems(), 702);
  EXPECT_EQ(lives().MaxLives(), 6);
  EXPECT_EQ(lives().CurrentLives(), 6);
  EXPECT_EQ(UISuccessful::content, "Max lives +1");
  Settle();

  // Unlike the refill, each of these taps is a purchase of its own: 702 - 2 * 299 = 104 gems, and
  // 2 * 86400 = 172800 seconds.
  panel.OnButtonBuyUnlimitedTaped();
  panel.OnButtonBuyUnlimitedTaped();
  EXPECT_EQ(Gems(), 104);
  EXPECT_EQ(lives().GetUnlimitedLeftTime(), 172800) << "a second day extends the first";
  EXPECT_EQ(UISuccessful::content, "1 day of unlimited lives");

  // The first price belongs to the refill and the third to the unlimited day. The open panel shows
  // changed prices after a refresh.
  RemoteTuning::Instance().livesPrices = {10, 20, 30};
  panel.RefreshContent();
  EXPECT_EQ(LivesText("Offers/Refill/Price/Text"), "10");
  EXPECT_EQ(LivesText("Offers/Unlimited/Price/Text"), "30");

  // A price that is no price (one the configuration should never have let through) sells nothing.
  RemoteTuning::Instance().livesPrices = {-5, INT_MIN, 0};
  lives().SubtracALife();
  // The values just before the taps are the yardstick. Charging -5 would raise the gems from 104
  // to 109, and a price of 0 would give a day away for nothing.
  const int gems = Gems(), unlimited = lives().GetUnlimitedLeftTime();
  panel.OnButtonBuyRefillTaped();
  panel.OnButtonBuyMaxAddTaped();
  panel.OnButtonBuyUnlimitedTaped();
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(lives().MaxLives(), 6);
  EXPECT_EQ(lives().GetUnlimitedLeftTime(), unlimited);
}

TEST_F(EconomyPanels, AVideoLifeComesOnlyWithTheHostsReportAndABonusLifeOnlyBelowTheMaximum) {
  lives().SubtracALife();
  auto& panel = OpenLives();
  // The tap sends a command to the host and remembers which bonus was asked for. The life comes
  // later, when the host's report is matched with that remembered type.
  panel.OnButtonWatchTaped();
  EXPECT_EQ(host.commands.back(), 8);
  EXPECT_EQ(SystemNotify::Instance().videoBonusType, VideoResquet::get_one_life);
  EXPECT_EQ(lives().CurrentLives(), 4) << "asking grants nothing; a cancelled video never reports";
  SystemNotify::Instance().Receive({"NotifyVideoWatched", ""});
  EXPECT_EQ(lives().CurrentLives(), 5);
  EXPECT_EQ(UISuccessful::content, "You have got 1 life");
  Settle();

  // Reward lives are banked apart from the current lives. With all five lives in hand the tap must
  // leave the bank at 2, or a banked life would be lost.
  lives().SetRewardLivesCount(2);
  panel.RefreshContent();
  EXPECT_FALSE(LivesEnabled("Bonus/ButtonUse")) << "full lives";
  EXPECT_EQ(LivesText("Bonus/Left"), "2 Left");
  panel.OnButtonUseBonusTaped();
  EXPECT_EQ(lives().RewardLivesCount(), 2);
  // With one life missing the first tap moves a life over: the lives go from 4 to 5 and the bank
  // from 2 to 1.
  lives().SubtracALife();
  panel.RefreshContent();
  EXPECT_TRUE(LivesEnabled("Bonus/ButtonUse"));
  panel.OnButtonUseBonusTaped();
  panel.OnButtonUseBonusTaped();  // full again: the bank keeps the other
  EXPECT_EQ(lives().RewardLivesCount(), 1);
  EXPECT_EQ(lives().CurrentLives(), 5);
  EXPECT_EQ(LivesText("Bonus/Left"), "1 Left");
}

TEST_F(EconomyPanels, TheLevelAskedForStartsOnceThePanelClosesWithALife) {
  SetGems(1000);
  // With all five lives spent, asking for level 12 opens the lives panel instead of the play
  // panel, and the level is kept in a static until a life is there.
  for (int i = 0; i < 5; ++i) lives().SubtracALife();
  OpenPlayForLevel(12, true);
  EXPECT_EQ(Stack(), std::vector<T>{T::UILives});
  EXPECT_EQ(UILives::openPlayLevel, 12);
  // The closing callback is what starts the kept level. Calling it directly saves waiting for the
  // animation.
  UILives::Instance()->OnCloseAnimationFinshied();
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(UILives::openPlayLevel, 12) << "kept while no life is at hand";

  lives().AddUnlimitedLivesTime(600);
  OpenLives().OnCloseAnimationFinshied();
  EXPECT_TRUE(Stack().empty()) << "unlimited lives alone do not count here";

  // Level 3 is made current so that the 12 checked below can come from nowhere but the kept
  // request.
  levels().SetCurrentLevel(3);
  OpenLives().OnButtonBuyRefillTaped();  // refill is off under unlimited lives
  EXPECT_EQ(lives().CurrentLives(), 0);
  lives().AddLives(1);
  UILives::Instance()->OnCloseAnimationFinshied();
  EXPECT_EQ(Stack(), std::vector<T>{T::UIPlay});
  EXPECT_EQ(levels().CurrentLevel(), 12);
  // Back at -1, the request is used up and a later closing does not start the level again.
  EXPECT_EQ(UILives::openPlayLevel, -1);
}

TEST_F(EconomyPanels, TheTopCounterShowsTheLivesTheCountdownOrTheUnlimitedTime) {
  // The item's tree is built by hand, and completely, before OnBind: a Button holding CountDown
  // and a Heart, with Count and Unlimited inside the Heart.
  auto& item = world.SceneRoot().AddChild<TopLivesItem>();
  auto& button = item.AddChild<engine::Button>("Button");
  auto& heart = button.AddChild<engine::Node>("Heart");
  auto& count = heart.AddChild<engine::Label>("Count");
  auto& unlimited = heart.AddChild<engine::Label>("Unlimited");
  auto& countDown = button.AddChild<engine::Label>("CountDown");
  item.OnBind();
  Run(0.1f);
  EXPECT_EQ(count.Text(), "5");
  EXPECT_EQ(countDown.Text(), "Full");
  lives().SubtracALife();
  EXPECT_EQ(count.Text(), "4") << "at once, not at the next second";
  for (int i = 0; i < 600; ++i) lives().TimePassOneSeconds();
  // The ticks reach the model at once, but the countdown label waits for the item's own second, so
  // the world has to run before 20:00 is read.
  Run(1.0f);
  EXPECT_EQ(countDown.Text(), "20:00");
  // No Run follows: adding the window must swap the two heart labels at once. The counter writes
  // 3725 seconds as 01:02:05, in another format than the panel.
  lives().AddUnlimitedLivesTime(3725);
  EXPECT_TRUE(unlimited.ActiveSelf());
  EXPECT_FALSE(count.ActiveSelf());
  EXPECT_EQ(countDown.Text(), "01:02:05");
  button.Click();
  EXPECT_EQ(Stack(), std::vector<T>{T::UILives});
}

// --- the booster panels ---

TEST_F(EconomyPanels, TheBoosterShopSellsMarkedPacksForGemsOnly) {
  // Exactly the price of the three-Undo pack, so the purchase must go through and leave 0.
  SetGems(138);
  ui().OpenPanel(T::UIBoosterStore);
  auto* shop = ui().GetPanelAs<UIBoosterStore>(T::UIBoosterStore);
  EXPECT_EQ(host.statistics.back(), "enter_booster_store");
  EXPECT_EQ(In<engine::Label>(T::UIBoosterStore, "Frame/Content/Pack4/Name").Text(), "10 Fireworks");
  EXPECT_EQ(In<engine::Label>(T::UIBoosterStore, "Frame/Content/Pack4/ButtonBuy/Price").Text(), "2300");
  // The argument is the pack's number, the same that ends its node name, as Pack4 and 4 below.
  shop->OnButtonBuyTaped(2);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(boosters().GetCount(BoosterType::Undo), 6) << "three more than the first run's";
  EXPECT_TRUE(boosters().IsBoosterNewAdded(BoosterType::Undo));
  EXPECT_EQ(host.statistics.back(), "buy_booster_3undo");
  EXPECT_EQ(UISuccessful::content, "3 Undo");
  EXPECT_EQ(UISuccessful::type, UISuccessfullType::Undo);
  Settle();

  // One gem below the price of 2300 shown on the pack: no gems go, no boosters come, and the store
  // opens.
  SetGems(2299);
  shop->OnButtonBuyTaped(4);
  EXPECT_EQ(Gems(), 2299);
  EXPECT_EQ(boosters().GetCount(BoosterType::Fireworks), 0);
  EXPECT_TRUE(StoreOpened());
  EXPECT_FALSE(ui().IsOpen(T::UISuccessful));
}

TEST_F(EconomyPanels, TheUnlockAnnouncementGivesItsFreeCountOnceByCollect) {
  // With 20 levels open several boosters are due, but one call announces one of them: Fireworks
  // now, Wild at the next win.
  ViewFinishController::CheckPopUp();
  ASSERT_EQ(Stack(), std::vector<T>{T::UIBoosterUnlock});
  EXPECT_EQ(UIBoosterUnlock::boosterType, BoosterType::Fireworks);
  EXPECT_EQ(In<engine::Label>(T::UIBoosterUnlock, "Frame/Content/Name").Text(), "Fireworks");
  EXPECT_FALSE(In<engine::Node>(T::UIBoosterUnlock, "Frame/ButtonClose").ActiveSelf()) << "Collect is the only exit";
  auto* panel = ui().GetPanelAs<UIBoosterUnlock>(T::UIBoosterUnlock);
  panel->OnButtonCollectTaped();
  panel->OnButtonCollectTaped();  // a second tap while it closes
  // The count rises from 0 to 1 although Collect was tapped twice.
  EXPECT_EQ(boosters().GetCount(BoosterType::Fireworks), 1);
  Run(1.0f);
  EXPECT_FALSE(ui().IsOpen(T::UIBoosterUnlock));
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd)) << "the chain went on";

  // This static flag stops a second announcement within one win. It must be cleared, or the next
  // CheckPopUp would pass over Wild.
  ViewFinishController::isNewBoosterChecked = false;  // the next win
  ui().GetPanel(T::UIGameEnd)->OnCloseAnimationFinshied();
  ViewFinishController::CheckPopUp();
  EXPECT_EQ(UIBoosterUnlock::boosterType, BoosterType::Wild);
  ui().GetPanelAs<UIBoosterUnlock>(T::UIBoosterUnlock)->OnButtonCollectTaped();
  // The free count differs by booster: two Wild, against one Fireworks above.
  EXPECT_EQ(boosters().GetCount(BoosterType::Wild), 2);
}

TEST_F(EconomyPanels, TheJokerGiftShowsOnceAboveThirtyTwoLevelsAndGivesOnShowing) {
  // 32 open levels are still too few and 33 are enough, so both sides of the limit are checked.
  store.SetInt("open_level_count", 32);
  EXPECT_FALSE(UIBoosterReceived::IsValid());
  store.SetInt("open_level_count", 33);
  EXPECT_TRUE(UIBoosterReceived::IsValid());
  ViewMapController::CheckPopUp();
  ASSERT_TRUE(ui().IsOpen(T::UIBoosterReceived));
  // The jokers are already counted here, before any button is tapped, so closing the panel without
  // rating cannot lose them.
  EXPECT_EQ(boosters().GetCount(BoosterType::AddJoker), 3);
  // The odd spelling is the key in the saved data and must stay. The stored 1 keeps the gift from
  // showing again, although 33 levels are still open below.
  EXPECT_EQ(store.GetInt("boooster_rate", 0), 1);
  ui().GetPanel(T::UIBoosterReceived)->OnCloseButtonTaped();  // closed without rating
  Run(1.0f);
  EXPECT_FALSE(ui().IsOpen(T::UIBoosterReceived));
  EXPECT_FALSE(UIBoosterReceived::IsValid());
  EXPECT_EQ(boosters().GetCount(BoosterType::AddJoker), 3);

  // Clearing the mark puts the gift back to unshown, so the rate button can be tried on a fresh
  // showing.
  store.SetInt("boooster_rate", 0);
  ui().OpenPanel(T::UIBoosterReceived);
  ui().GetPanelAs<UIBoosterReceived>(T::UIBoosterReceived)->OnButtonRateTaped();
  EXPECT_EQ(host.commands.back(), 30);
}

TEST_F(EconomyPanels, TheRetryVideoGivesOneRandomPreLevelBoosterTheBoardTakesOnce) {
  // The type is set by hand, as a request for the retry video would leave it; the report then
  // opens the matching panel.
  SystemNotify::Instance().videoBonusType = VideoResquet::retry_add_booster;
  SystemNotify::Instance().Receive({"NotifyVideoWatched", ""});
  ASSERT_TRUE(ui().IsOpen(T::UIRetryBooster));
  // The gift is drawn at random, so the test checks the range 4 to 6 and not one value.
  const int gift = UIRetryBooster::boosterType;
  EXPECT_GE(gift, 4);
  EXPECT_LE(gift, 6);
  EXPECT_EQ(UIPlay::GetTodayFreeBoosterVideoTimes(), 1);
  auto* panel = ui().GetPanelAs<UIRetryBooster>(T::UIRetryBooster);
  panel->OnButtonOkTaped();
  panel->OnButtonOkTaped();
  EXPECT_FALSE(ui().IsOpen(T::UIRetryBooster));
  // The board needs time to be built, and takes the gift while that happens. Whoever asks
  // afterwards gets kNone, so one gift cannot serve two boards.
  Run(2.0f);
  EXPECT_EQ(views->currentType, BottomViewType::ViewSolitairePyramid);
  EXPECT_EQ(UIRetryBooster::TakeGift(), UIRetryBooster::kNone) << "the board took it as it was built";
}

// --- the pre-level booster button ---

TEST_F(EconomyPanels, APreLevelButtonIsLockedShowsItsWindowAndBuysOnlyWithEnoughGems) {
  // Seven open levels leave Turnover usable while AddJoker is still locked.
  store.SetInt("open_level_count", 7);
  ui().OpenPanel(T::UIPlay);
  // This local name hides the fixture's boosters(), which is why the model is reached through
  // this-> below.
  const std::string boosters = "Frame/Content/Boosters/";
  auto& joker = In<BoosterItemSolitaireMatch>(T::UIPlay, boosters + "AddJoker");
  EXPECT_TRUE(In<engine::Button>(T::UIPlay, boosters + "AddJoker/Button").Locked()) << "opens at 19";

  auto& turnover = In<BoosterItemSolitaireMatch>(T::UIPlay, boosters + "Turnover");
  // Ten gems short of the price of 50: nothing is bought or selected, and the store opens.
  SetGems(40);
  turnover.OnButtonBoosterTyped();
  EXPECT_TRUE(StoreOpened());
  EXPECT_EQ(this->boosters().GetCount(BoosterType::Turnover), 0);
  EXPECT_FALSE(this->boosters().IsChecked(BoosterType::Turnover));
  SetGems(100);
  turnover.OnButtonBoosterTyped();
  turnover.OnButtonBoosterTyped();  // the double tap deselects, it does not buy again
  // 100 - 50 = 50 for two taps. The second one undoes the selection but not the purchase, so the
  // count stays at 1.
  EXPECT_EQ(Gems(), 50);
  EXPECT_EQ(this->boosters().GetCount(BoosterType::Turnover), 1);
  EXPECT_FALSE(this->boosters().IsBoosterNewAdded(BoosterType::Turnover));
  EXPECT_FALSE(this->boosters().IsChecked(BoosterType::Turnover));

  this->boosters().AddUnlimitedTime(BoosterType::Add3Cards, 3600);
  store.SetInt("open_level_count", 8);
  auto& add3 = In<BoosterItemSolitaireMatch>(T::UIPlay, boosters + "Add3Cards");
  add3.RefreshContent();
  // A whole hour is written without minutes: 3600 seconds read 1h 00s.
  EXPECT_EQ(In<engine::Label>(T::UIPlay, boosters + "Add3Cards/Button/Unlimited/Text").Text(), "1h 00s");
  add3.OnButtonBoosterTyped();
  EXPECT_EQ(Gems(), 50) << "a running window ignores taps";
  (void)joker;
}

// --- the inventory ---

TEST_F(EconomyPanels, TheInventoryShowsCountsLocksAndNewBoostersUntilItCloses) {
  store.SetInt("open_level_count", 7);
  auto* inventory = &world.SceneRoot().AddChild<InventoryItem>();
  inventory->AddChild<engine::Button>("Button").AddChild<engine::Node>("Badge");
  inventory->OnBind();
  Run(0.1f);
  EXPECT_TRUE(inventory->BadgeShown()) << "the first run's Undo gift";
  boosters().SetBoosterNewAddedRead(BoosterType::Undo);  // the first run's gift
  inventory->OnButtonInventoryTaped();
  ui().GetPanel(T::UIInventory)->OnCloseAnimationFinshied();
  EXPECT_FALSE(inventory->BadgeShown());

  boosters().ChangeCount(BoosterType::Wild, 1, false);  // bought on a button: no badge
  EXPECT_FALSE(inventory->BadgeShown());
  // The last argument marks the booster as new, and that mark is what brings the badge back. The
  // counts add up either way: 1 + 2 = 3.
  boosters().ChangeCount(BoosterType::Wild, 2, true);
  EXPECT_TRUE(inventory->BadgeShown());
  boosters().AddUnlimitedTime(BoosterType::Undo, 7200);
  inventory->OnButtonInventoryTaped();
  // The badge goes as soon as the panel opens, while the cell's sparkle, checked below, still
  // points out what is new.
  EXPECT_FALSE(inventory->BadgeShown());
  auto cell = [this](const char* name) {
    // Returned as a pointer because a lambda with a deduced return type would drop the reference
    // and try to copy the cell.
    return &In<InventoryBoosterItem>(T::UIInventory, std::string("Frame/Content/") + name);
  };
  auto count = [this](const char* name) {
    return In<engine::Label>(T::UIInventory, std::string("Frame/Content/") + name + "/Count").Text();
  };
  EXPECT_EQ(count("Wild"), "3");
  EXPECT_TRUE(cell("Wild")->Sparkling());
  EXPECT_FALSE(cell("Turnover")->Sparkling());
  EXPECT_EQ(count("Undo"), "2h 00s") << "the window instead of the count";
  EXPECT_EQ(count("AddJoker"), "0");
  EXPECT_TRUE(In(T::UIInventory, "Frame/Content/AddJoker/Lock").ActiveSelf());
  EXPECT_FALSE(In(T::UIInventory, "Frame/Content/Wild/Lock").ActiveSelf());
  Run(3.5f);
  EXPECT_FALSE(cell("Wild")->Sparkling()) << "the sparkle goes after 3 seconds";

  // Mended: the lives cell redraws at every showing, not only at the first.
  ui().GetPanel(T::UIInventory)->OnCloseAnimationFinshied();
  // Closing is what clears the marks of new boosters, so the next showing has no sparkle.
  EXPECT_FALSE(UIInventory::AnyNewAdded());
  // The life is spent while the panel is closed, so 4/5 can appear only if the cell is redrawn at
  // the next opening.
  lives().SubtracALife();
  inventory->OnButtonInventoryTaped();
  EXPECT_EQ(In<engine::Label>(T::UIInventory, "Frame/Content/Heart/Text").Text(), "4/5");
  EXPECT_FALSE(cell("Wild")->Sparkling()) << "seen at the last closing";
}

// --- the broken heart ---

TEST_F(EconomyPanels, TheBrokenHeartPopsLateAndGoesByItself) {
  AudioManager::CreatAudioManager();
  std::vector<std::string> clips;
  // The hook is static and its lambda refers to the local list, so it has to be removed before
  // this test returns.
  AudioManager::onPlay = [&clips](std::string_view clip) { clips.emplace_back(clip); };
  ui().OpenPanel(T::UIBreakHeart);
  // The sound falls between 1.3 and 1.45 seconds after opening, and by 1.75 seconds the panel has
  // closed without a tap.
  Run(1.3f);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "balloon_bust"), 0);
  Run(0.15f);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "balloon_bust"), 1);
  EXPECT_TRUE(ui().IsOpen(T::UIBreakHeart));
  Run(0.3f);
  EXPECT_FALSE(ui().IsOpen(T::UIBreakHeart));
  AudioManager::onPlay = nullptr;
}

}  // namespace
}  // namespace fh::game
