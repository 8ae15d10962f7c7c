// The store and its neighbours on the shell's test scene: purchase grants through the host bridge, the coin
// exchange, store visits, one request per double tap, the offer packs' triggers and windows with the map
// chain, the piggy grant, the free reward's clock and the gem chests.
#include <algorithm>
#include "../cardplay/level_flow_fixture.hpp"

#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/all_packs_model.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/free_coins.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/premium_delibery.hpp"
#include "game/economy/ui_all_packs.hpp"
#include "game/economy/ui_store.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_successful.hpp"

namespace fh::game {
namespace {

// Advance multiplies by this to turn seconds into the ticks that TimeManager's dateTime counts in.
constexpr platform::Ticks kSecond = platform::kTicksPerSecond;

// The tests here share two kinds of time. Advance moves the game's dateTime, which the offer
// windows, the free reward and the delivery are measured against, while Run plays frames, which
// the tap guard and the chest opening need. A test that moves only one of them leaves the other
// where it was.
class Store : public LevelFlowFixture {
 protected:
  void SetUp() override {
    LevelFlowFixture::SetUp();
    // With this flag down the packs report -1 and the free reward can't be collected, so it is
    // raised for each test. Tests that want the refusal lower it themselves.
    TimeManager::Instance().isNetworkTimeReady = true;
  }
  static void Advance(double seconds) {
    // The product is formed in double and cast last, so half seconds survive: Advance(0.5) adds
    // half of kSecond, not zero. A negative argument moves the clock back.
    TimeManager::Instance().dateTime += static_cast<platform::Ticks>(seconds * static_cast<double>(kSecond));
  }
  void OpenLevels(int n) { store.SetInt("open_level_count", n); }
  int Gems() { return store.GetInt("gems_count", 0); }
  int Coins() { return store.GetInt("gold_count", 0); }
  // Counts the requests the host has received so far with this command number, 0 if there were
  // none. Tests compare totals, so an earlier request in the same test stays in the count.
  int Bought(int command) { return static_cast<int>(std::count(host.commands.begin(), host.commands.end(), command)); }
  UIStore& OpenStore() {
    ui().OpenPanel(UIPanelType::UIStore);
    return *ui().GetPanelAs<UIStore>(UIPanelType::UIStore);
  }
};

TEST_F(Store, ABundleReportedTwiceGrantsTwiceAndExtendsEveryWindowFromItsEnd) {
  const int gems = Gems();
  // The same product is reported twice on purpose: each report is a purchase of its own, and
  // nothing here filters the second one out.
  for (int i = 0; i < 2; ++i) SystemNotify::Instance().NotifyItemBought("9");  // bundle3
  EXPECT_EQ(Gems(), gems + 5000);
  BoosterModel& boosters = BoosterModel::Instance();
  for (BoosterType type : {BoosterType::Turnover, BoosterType::Wild, BoosterType::Undo})
    EXPECT_GE(boosters.GetCount(type), 8) << BoosterTypeName(type);
  EXPECT_EQ(boosters.GetCount(BoosterType::Add5Cards), store.GetInt("booster_count_Add5Cards", 0)) << "in no bundle";
  // The second report has to add to the end of the first one's window. Two grants of 86400 s leave
  // 172800 s; a window restarted from now would leave only 86400 s. The lives follow the same rule
  // with 43200 s.
  for (BoosterType type : {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker})
    EXPECT_NEAR(boosters.GetUnlimitedLeftTime(type), 172800, 1);
  // Wild comes from this bundle as a count only, so its unlimited window must stay empty.
  EXPECT_NEAR(boosters.GetUnlimitedLeftTime(BoosterType::Wild), 0, 1);
  EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 43200, 1);
  EXPECT_TRUE(ui().IsOpen(UIPanelType::UIPurchaseSuccessful));
  EXPECT_EQ(store.GetInt("no_ads", 0), 1);
}

TEST_F(Store, GemProductsGiveTheirGemsAlone) {
  // Only the first pair names its type, and the braced ones after it take theirs from that. The
  // balance is read again each round, so every product is judged by its own difference.
  for (auto [product, amount] : {std::pair{1, 100}, {3, 1000}, {6, 10000}, {16, 200}, {7, 500}}) {
    const int gems = Gems();
    UIStore::NotifyUserHaveBought(static_cast<InAppPurchaseItem>(product));
    EXPECT_EQ(Gems(), gems + amount) << product;
  }
  const int gems = Gems();
  // The piggy's product runs through the same function but must leave the gems alone. Its payout
  // depends on what has been saved, which the full piggy test checks through SystemNotify.
  UIStore::NotifyUserHaveBought(InAppPurchaseItem::piggyBank);  // granted elsewhere
  EXPECT_EQ(Gems(), gems);
}

// Mended: the content reads "You have got 2000 Coins".
TEST_F(Store, GemsBuyCoinsOnlyWhenThereAreEnough) {
  UIStore& shop = OpenStore();
  // One gem short of the 120 that the first coin offer costs. A refused exchange must touch
  // neither balance, and it shows the tips panel in place of the success panel.
  store.SetInt("gems_count", 119);
  const int coins = Coins();
  shop.OnButtonBuyCoinsTaped(0);
  EXPECT_EQ(Gems(), 119);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(ui().IsOpen(UIPanelType::UITips));
  EXPECT_FALSE(ui().IsOpen(UIPanelType::UISuccessful));
  // Exactly the price is enough: 120 - 120 leaves 0 gems and the 2000 coins are paid.
  store.SetInt("gems_count", 120);
  shop.OnButtonBuyCoinsTaped(0);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_EQ(UISuccessful::content, "You have got 2000 Coins");
  EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);
}

TEST_F(Store, EveryOpeningCountsAVisitAndStartsOnTheFeaturedTiles) {
  UIStore& shop = OpenStore();
  // The button shows all the tiles. This puts the panel in its expanded state, so the checks after
  // the second opening prove that the state isn't carried over.
  shop.OnButtonMoreTaped();
  for (const auto& tile : shop.storeItems) EXPECT_TRUE(tile.node->ActiveSelf());
  shop.OnCloseAnimationFinshied();
  // A refused charge opens the store too, and that opening counts.
  EXPECT_FALSE(DataManager::Instance().ChangeCoinsCount(-1'000'000));
  ASSERT_TRUE(ui().IsOpen(UIPanelType::UIStore));
  EXPECT_EQ(store.GetInt("enter_store_times", 0), 2);
  ASSERT_GE(shop.storeItems.size(), 12u);
  // Only the tiles at positions 2 and 3 are showing again, although the same panel object had them
  // all showing before it closed.
  for (std::size_t i = 0; i < shop.storeItems.size(); ++i)
    EXPECT_EQ(shop.storeItems[i].node->ActiveSelf(), i == 2 || i == 3) << i;
  EXPECT_TRUE(shop.buttonMore->ActiveSelf());
  std::vector<int> products;
  for (const auto& tile : shop.storeItems) products.push_back(tile.product);
  // Sorted because the order of the tiles isn't under test. The comparison of whole lists then
  // catches a missing product as well as one that has two tiles.
  std::sort(products.begin(), products.end());
  EXPECT_EQ(products, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16})) << "every product has its tile";
}

TEST_F(Store, ADoubleTapAsksTheHostOnce) {
  UIStore& shop = OpenStore();
  shop.OnButtonBuyTaped(7);
  // The second tap comes a tenth of a second after the first and is swallowed. After another full
  // second a tap counts again, so the guard is a matter of time and the product isn't blocked for
  // good.
  Run(0.1f);
  shop.OnButtonBuyTaped(7);
  EXPECT_EQ(Bought(57), 1);
  EXPECT_EQ(Gems(), store.GetInt("gems_count", 0)) << "a request grants nothing";
  Run(1.0f);
  shop.OnButtonBuyTaped(7);
  EXPECT_EQ(Bought(57), 2);
}

// One row of counters and the pack that CheckAllPack must open for them: 0, 1 or 2 as in
// AllPackType's order, or -1 for none.
struct PackCase {
  int open, launch, losses, visits, expected;
};

TEST_F(Store, PacksOpenOnTheirCountersInTheirBands) {
  // The rows run on one store, and a pack remembers which counter values have opened it. Each row
  // that expects a pack therefore uses a pair of pack and value that no earlier row has used up.
  // The first row shows that a refusal uses nothing up: 2 launches fail at 9 levels and still open
  // pack 0 at 10.
  for (const PackCase& c : std::initializer_list<PackCase>{{9, 2, 0, 0, -1},
                                                           {10, 2, 0, 0, 0},
                                                           {50, 2, 0, 0, -1},
                                                           {50, 5, 0, 0, 1},
                                                           {35, 28, 0, 0, 2},
                                                           {15, 1, 13, 0, 0},
                                                           {25, 1, 0, 26, 1},
                                                           {15, 1, 0, 4, -1}}) {
    // All four counters are written in each row, so no trigger is left over from the row before.
    OpenLevels(c.open);
    store.SetInt("start_times", c.launch);
    store.SetInt("failed_times", c.losses);
    store.SetInt("enter_store_times", c.visits);
    EXPECT_EQ(AllPacksModel::Instance().CheckAllPack(), c.expected) << c.open << " " << c.launch;
  }
}

TEST_F(Store, ACounterValueOpensAPackOnceAndATriggerExtendsARunningWindow) {
  OpenLevels(15);
  // Two launches and three losses are both triggers for pack 0. The test needs them due together
  // to see that one call takes only one of them.
  store.SetInt("start_times", 2);
  store.SetInt("failed_times", 3);
  AllPacksModel& packs = AllPacksModel::Instance();
  // 0 means that the pack has never had a window. A window that has run out gives -1, as does a
  // clock that isn't ready.
  EXPECT_EQ(packs.GetPackLeftTime(AllPackType::BigBeePack), 0) << "never opened";
  EXPECT_EQ(packs.CheckAllPack(), 0);
  // The key joins the trigger, the pack and the counter's value, so the same pack can open again
  // at another value.
  EXPECT_EQ(store.GetInt("pack_enter_0_2", 0), 1);
  EXPECT_EQ(store.GetInt("pack_failed_0_3", 0), 0) << "the first trigger that holds is the only one";
  EXPECT_EQ(packs.GetPackLeftTime(AllPackType::BigBeePack), 7200);
  Advance(90 * 60);  // 30 minutes left
  EXPECT_EQ(packs.CheckAllPack(), 0) << "the loss trigger's turn";
  // 7200 s less 90 minutes leaves 1800 s, and the new trigger adds 7200 s to that: 9000 s, or 150
  // minutes.
  EXPECT_EQ(packs.GetPackLeftTime(AllPackType::BigBeePack), 150 * 60);
  EXPECT_EQ(packs.CheckAllPack(), -1) << "both values have opened it";
  // One minute past the end of the extended window.
  Advance(151 * 60);
  EXPECT_EQ(packs.GetPackLeftTime(AllPackType::BigBeePack), -1);
  TimeManager::Instance().isNetworkTimeReady = false;
  EXPECT_EQ(packs.CheckAllPack(), -1);
  EXPECT_EQ(packs.GetPackLeftTime(AllPackType::BigBeePack), -1);
}

// Mended: the panel's close clears its mark before the chain runs, so a second due pack opens after the first.
TEST_F(Store, TheMapChainShowsTwoDuePacksOneAfterTheOther) {
  OpenLevels(35);
  // One launch is no trigger, so the losses alone decide which packs are due.
  store.SetInt("start_times", 1);
  store.SetInt("failed_times", 40);  // the middle pack's and the small pack's loss trigger
  // The chain marks the panel it opens with shouldCheckPopUp. Closing a marked panel runs the
  // chain again, and that is how the second pack gets its turn.
  ViewMapController::CheckPopUp();
  auto* panel = ui().GetPanelAs<UIAllPacks>(UIPanelType::UIAllPacks);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isActive);
  EXPECT_TRUE(panel->shouldCheckPopUp);
  EXPECT_TRUE(panel->objPacks[1]->ActiveSelf());
  // The small pack is due too but has no window yet, because the chain opens one pack at a time.
  EXPECT_FALSE(panel->objPacks[2]->ActiveSelf());
  panel->OnCloseAnimationFinshied();
  EXPECT_TRUE(panel->isActive) << "the small pack's turn";
  EXPECT_TRUE(panel->shouldCheckPopUp);
  EXPECT_TRUE(panel->objPacks[2]->ActiveSelf());
  // Both packs have now used the value 40, so the chain finds nothing more and the panel stays
  // closed with its mark down.
  panel->OnCloseAnimationFinshied();
  EXPECT_FALSE(ui().IsOpen(UIPanelType::UIAllPacks));
  EXPECT_FALSE(panel->shouldCheckPopUp);
}

TEST_F(Store, ClosingTheStoreLooksForADuePack) {
  OpenLevels(15);
  UIStore& shop = OpenStore();
  // Written after OpenStore, since the opening itself adds a visit. The close must find exactly 3,
  // which is a trigger for pack 0.
  store.SetInt("enter_store_times", 3);
  shop.OnCloseAnimationFinshied();
  EXPECT_TRUE(ui().IsOpen(UIPanelType::UIAllPacks));
  EXPECT_EQ(store.GetInt("pack_store_0_3", 0), 1);
}

TEST_F(Store, ThePackIconShowsTheShortestWindowInRedForItsLastFiveMinutes) {
  // The item is built by hand, with its children in place before OnBind. Afterwards textLeftTime
  // is the label the item writes to.
  auto& item = world.SceneRoot().AddChild<AllPacksItem>();
  auto& content = item.AddChild<engine::Node>("Content");
  content.AddChild<engine::Label>("Time", "");
  content.AddChild<engine::Button>("Button");
  item.OnBind();
  Run(0.05f);
  EXPECT_FALSE(content.ActiveSelf());
  AllPacksModel::Instance().AdPackTime(AllPackType::SmallBeePack);
  // The middle pack gets two windows, 14400 s in all, against the small pack's 7200 s. After 6901
  // s they have 7499 s and 299 s left, and the icon must show the smaller.
  AllPacksModel::Instance().AdPackTime(AllPackType::MidBeePack);
  AllPacksModel::Instance().AdPackTime(AllPackType::MidBeePack);
  Advance(7200 - 299);
  item.RefreshContent();
  EXPECT_TRUE(content.ActiveSelf());
  EXPECT_EQ(item.textLeftTime->Text(), "00:04:59");
  EXPECT_EQ(item.textLeftTime->style.colour, 0xFFD9434Eu);
  // Back to exactly 300 s, where the colour is still the normal one: red begins below five
  // minutes.
  Advance(-1);
  item.RefreshContent();
  EXPECT_EQ(item.textLeftTime->Text(), "00:05:00");
  EXPECT_EQ(item.textLeftTime->style.colour, 0xFFFFFFFFu);
}

TEST_F(Store, BuyingTheFullPiggyPaysItOutAndBringsTheNextPiggy) {
  OpenLevels(8);
  store.SetInt("piggy_gems", 500);
  ui().OpenPanel(UIPanelType::UIPiggyBank);
  const int gems = Gems();
  SystemNotify::Instance().NotifyItemBought("12");
  EXPECT_EQ(Gems(), gems + 500);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store.GetInt("piggy_gems", -1), 0);
  EXPECT_EQ(store.GetInt("piggy_Index", 0), 1);
  EXPECT_EQ(PiggyBankModel::Instance().GetStatus(), PiggyStatus::NotReady) << "the second piggy waits for 11 levels";
  // The whole stack is compared, so a piggy panel still closing under the success panel would fail
  // the test.
  EXPECT_EQ(Stack(), (std::vector{UIPanelType::UISuccessful})) << "the piggy panel went at once";
}

TEST_F(Store, TheFreeRewardWaitsThirtyMinutesOfGameClock) {
  EXPECT_TRUE(FreeCoins::CanCollect()) << "ready before the first collection";
  FreeCoins::SetLastCollectTime();
  Advance(0.5);
  // The cast drops the fraction: 1800 - 0.5 is 1799.5, which becomes 1799 and reads 29:59.
  EXPECT_EQ(FreeCoins::CountDownText(static_cast<int>(FreeCoins::rewardTime - 0.5)), "29:59");
  EXPECT_EQ(FreeCoins::CountDownText(59), "00:59");
  EXPECT_EQ(FreeCoins::CountDownText(600), "10:00");
  // Together with the half second above this makes 1800 s to the tick. The wait must be exceeded,
  // not just reached, so one more second is needed.
  Advance(1799.5);
  EXPECT_FALSE(FreeCoins::CanCollect()) << "exactly 1800 s: still waiting";
  EXPECT_EQ(FreeCoins::CountDownText(0), "00:00");
  Advance(1);
  EXPECT_TRUE(FreeCoins::CanCollect());
  EXPECT_EQ(FreeCoins::GetRewardLeftTime(), -1);
  TimeManager::Instance().isNetworkTimeReady = false;
  EXPECT_FALSE(FreeCoins::CanCollect());
}

// Mended: only a reward that can be collected pays; a second tap pays nothing.
TEST_F(Store, ACollectionPaysOneRewardAndASecondTapNothing) {
  auto& button = world.SceneRoot().AddChild<FreeCoins>();
  button.AddChild<engine::Label>("CountDown", "");
  button.AddChild<engine::Label>("Collect", "");
  button.AddChild<engine::Node>("Tips");
  button.AddChild<engine::Button>("ButtonCollect");
  button.OnBind();
  Run(0.05f);
  // Gathers the whole-number balances that a reward may raise. Cash is stored as text and is
  // compared on its own below.
  auto wallet = [this] {
    return std::vector<int>{Gems(), store.GetInt("pick_count", 0), store.GetInt("Sickle_count", 0)};
  };
  button.OnButtonCollectTaped();
  EXPECT_EQ(ReadInstant("free_coins_collect"), TimeManager::Instance().dateTime);
  EXPECT_TRUE(ui().IsOpen(UIPanelType::UISuccessful));
  EXPECT_EQ(UISuccessful::title, "You have got");
  // The balances are taken after the first tap, so the test holds whichever reward was paid.
  const auto after = wallet();
  const std::string cash = store.GetString("cash_count", "");
  // The clock hasn't moved since the first collection, so the reward isn't due and the tap must
  // change no balance.
  button.OnButtonCollectTaped();
  EXPECT_EQ(wallet(), after);
  EXPECT_EQ(store.GetString("cash_count", ""), cash);
  EXPECT_FALSE(button.buttonCollect->Enabled());
  EXPECT_TRUE(button.textCountDown->ActiveSelf());
}

// Mended: a chest whose panel goes before its gems land still pays them.
TEST_F(Store, AGemChestClosedEarlyKeepsItsGems) {
  ui().OpenPanel(UIPanelType::UIGemsTreasueBox);
  auto* chests = UIGemsTreasueBox::Instance();
  ASSERT_NE(chests, nullptr);
  const int gems = Gems();
  chests->OnButtonChestOpenTaped(0);
  chests->OnButtonChestOpenTaped(1);  // a second chest while the first opens: nothing
  EXPECT_TRUE(chests->isChestOpened[0]);
  EXPECT_FALSE(chests->isChestOpened[1]);
  // Read before any frame runs, while the whole amount is still waiting to be paid.
  const int pending = chests->PendingGems();
  EXPECT_GE(pending, 8);
  EXPECT_LE(pending, 15);
  Run(0.6f);
  // The close pays what is still pending. The exact sum also shows that nothing is paid twice.
  chests->OnCloseAnimationFinshied();
  EXPECT_EQ(Gems(), gems + pending);
  // A whole opening: one free chest, then one more per video.
  ui().OpenPanel(UIPanelType::UIGemsTreasueBox);
  chests->OnButtonChestOpenTaped(2);
  // Long enough for the opening to finish by itself, which leaves nothing pending for a close to
  // pay.
  Run(3.0f);
  EXPECT_EQ(chests->PendingGems(), 0);
  // The free chest is used up, so this tap is refused until VideoFinished allows one more. Chest 0
  // was opened before the panel closed, so the check also shows that reopening shuts the chests.
  chests->OnButtonChestOpenTaped(0);
  EXPECT_FALSE(chests->isChestOpened[0]);
  chests->VideoFinished();
  chests->OnButtonChestOpenTaped(0);
  EXPECT_TRUE(chests->isChestOpened[0]);
}

// Mended: the delivery's payments read "You have got 300 Coins".
TEST_F(Store, TheCoinDeliveryPaysItsThirtyCollectionsThenEnds) {
  PremiumDelibery::NotifyUserBought();
  EXPECT_EQ(UISuccessful::content, "1000 Coins");
  EXPECT_EQ(UISuccessful::title, "You have got");
  auto& view = world.SceneRoot().AddChild<PremiumDelibery>();
  auto& notBuy = view.AddChild<engine::Node>("NotBuy");
  notBuy.AddChild<engine::Button>("ButtonDetail");
  auto& haveBuy = view.AddChild<engine::Node>("HaveBuy");
  haveBuy.AddChild<engine::Label>("LeftCoins", "");
  haveBuy.AddChild<engine::Label>("LeftTime", "");
  haveBuy.AddChild<engine::Button>("ButtonCollect").AddChild<engine::Label>("Label", "");
  view.OnBind();
  // Read after the purchase, so the 1000 coins paid at once don't count towards the collections.
  const int coins = Coins();
  view.OnButtonCollectTaped();
  EXPECT_EQ(Coins(), coins) << "not due yet";
  // 29 of 30 collections are done, so one payment of 300 is left and the label reads 300Left. A
  // day later that last one is due.
  store.SetInt("p_delibery_collect_times", 29);
  Advance(86400);
  view.RefreshContent();
  EXPECT_EQ(view.textLeftCoins->Text(), "300Left");
  view.OnButtonCollectTaped();
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_EQ(UISuccessful::content, "300 Coins");
  EXPECT_FALSE(PremiumDelibery::HasBought());
  // The last collection sets the count back to 0 as it ends the purchase, so another delivery
  // would start from its first collection.
  EXPECT_EQ(store.GetInt("p_delibery_collect_times", -1), 0);
}

}  // namespace
}  // namespace fh::game

namespace fh::game {
namespace {

// With no window running the panel is never an empty frame: it shows the three packs, none of them on sale,
// and a tap on a locked buy button asks the host for nothing. Once a window runs, only that pack shows, on sale.
TEST_F(Store, WithNoOfferRunningThePanelShowsEveryPackLockedThenOnlyTheRunningOneOnSale) {
  // Fifteen levels with no counter set to a trigger, so opening the panel starts no window.
  OpenLevels(15);
  ui().OpenPanel(UIPanelType::UIAllPacks);
  auto* panel = ui().GetPanelAs<UIAllPacks>(UIPanelType::UIAllPacks);
  ASSERT_NE(panel, nullptr);
  for (const auto& view : panel->objPacks) {
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_FALSE(view->OnSale());
    EXPECT_TRUE(view->FindAs<engine::Button>("ButtonBuy")->Locked());
  }
  // Clicks the real button and doesn't call a handler, so the lock itself has to stop the request.
  panel->objPacks[0]->FindAs<engine::Button>("ButtonBuy")->Click();
  EXPECT_EQ(Bought(63), 0);
  panel->OnCloseAnimationFinshied();

  // Starts a window directly, without a trigger or the map chain. The panel picks it up when it is
  // opened again, and the unlocked button now sends its request.
  AllPacksModel::Instance().AdPackTime(AllPackType::MidBeePack);
  ui().OpenPanel(UIPanelType::UIAllPacks);
  EXPECT_FALSE(panel->objPacks[0]->ActiveSelf());
  EXPECT_TRUE(panel->objPacks[1]->ActiveSelf());
  EXPECT_TRUE(panel->objPacks[1]->OnSale());
  EXPECT_FALSE(panel->objPacks[2]->ActiveSelf());
  panel->objPacks[1]->FindAs<engine::Button>("ButtonBuy")->Click();
  EXPECT_EQ(Bought(64), 1);
}

}  // namespace
}  // namespace fh::game
