/*
 * Checks how the promotion displays order, choose, count and hide their entries. Each test fills
 * the singletons' and AdManager's lists directly, writes stored integers such as tap counts, level
 * numbers and the no_ads flag, then calls the display's own methods. Results are read back from
 * those stored values, from node states, and from the links, commands and statistics the fixture's
 * host records. Links and pictures sit in parallel lists, so a test that sets one sets the other
 * to the same length. Stored values have to be written before the call that reads them, because
 * displays refresh on opening or on request.
 */
#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_notify.hpp"
#include "game/promotion/ui_more_games.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_panel_type.hpp"
#include "promo_fixture.hpp"

namespace fh::game {
namespace {

// The whole link is also the storage key: the icon strip counts taps under "tap_times" plus the
// link, the other promotions under the bare link.
std::string Link(const std::string& id) { return "market://details?id=" + id; }

// The promotions' rules on a launch without a server, with the manager's lists filled by hand.
class PromotionRules : public PromoFixture {
 protected:
  // The base set-up comes first, then the launch, so every test body starts with the manager, the
  // strip and the start-up picture already in place.
  void SetUp() override {
    PromoFixture::SetUp();
    Launch(10);
  }
  // One bundled picture serves for every entry; the tests tell entries apart by link or by
  // position.
  static promo::PromoTexture Art() { return promo::ArtTexture("art/promotion/game_1021.svg"); }
  // A loaded more-games feed: the big entry "big" and the small ones "s0" to "s3".
  static void LoadMoreGames() {
    // Combined indexes put the big entry at 0 and the small ones after it, so "s0" is entry 1 and
    // "s3" is entry 4.
    AdManager::listMarketUrlBigMore = {Link("big")};
    AdManager::listSpriteBigMore = {Art()};
    AdManager::listMarketUrlSmallMore = {Link("s0"), Link("s1"), Link("s2"), Link("s3")};
    AdManager::listSpriteSmallMore = {Art(), Art(), Art(), Art()};
    AdManager::isMoreGamesLoaded = true;
  }
};

TEST_F(PromotionRules, IconsAndFullScreenEntriesAreOrderedLeastTappedFirst) {
  AdManager& m = Manager();
  m.adLoadedMarketURL = {Link("a"), Link("b"), Link("c")};
  m.listAppIconSprite = {Art(), Art(), Art()};
  WriteInt("tap_times" + Link("a"), 1);
  WriteInt("tap_times" + Link("b"), 1);
  m.IconAdSort();
  // The untapped "c" leads, and the tie at one tap comes out as b, a, the reverse of the input. A
  // stable sort would give c, a, b and fail here.
  EXPECT_EQ(m.adLoadedMarketURL, (std::vector<std::string>{Link("c"), Link("b"), Link("a")}));

  BigAd& big = BigAd::Instance();
  big.listMarketUrl = {Link("a"), Link("b"), Link("c")};
  big.spriteBigAd = {Art(), Art(), Art()};
  // The full-screen list reads its own counts under the bare link, so the icon counts written
  // above have no say in this order.
  WriteInt(Link("a"), 1);
  WriteInt(Link("b"), 1);
  big.SortByClickCOunt();
  EXPECT_EQ(big.listMarketUrl, (std::vector<std::string>{Link("c"), Link("b"), Link("a")}));
  // A tap opens the entry at showIndex, here 0 for "c", raises that link's count to 1 and moves
  // the index on to 1. The list is not sorted again.
  big.OpenMarket();
  EXPECT_EQ(host.links, (std::vector<std::string>{Link("c")}));
  EXPECT_EQ(ReadInt(Link("c")), 1);
  EXPECT_EQ(big.showIndex, 1);
  EXPECT_EQ(big.GetAdSprite(), big.spriteBigAd[1]);

  // Empty lists do nothing.
  big.listMarketUrl.clear();
  big.spriteBigAd.clear();
  big.OpenMarket();
  EXPECT_EQ(big.GetAdSprite(), nullptr);
}

TEST_F(PromotionRules, MoreGamesCountAndPanelBadgesAndPulse) {
  LoadMoreGames();
  WriteInt(Link("big"), 1);
  WriteInt(Link("s1"), 1);
  WriteInt(Link("s3"), 2);  // raised by the side promotion
  AdManager::UpdateMoreCount();
  // Of the five entries only "s0" and "s2" have no stored count, which gives 2.
  EXPECT_EQ(AdManager::moreGameCount, 2);
  EXPECT_FALSE(AdManager::IsMoreTaped(4));
  // An index past the five entries gives an empty link.
  EXPECT_EQ(AdManager::GetMoreMarketUrl(9), "");

  UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
  Run(0.6f);
  auto* panel = UIManager::Instance().GetPanelAs<UIMoreGames>(UIPanelType::UIMoreGames);
  ASSERT_NE(panel, nullptr) << UIManager::Instance().LastError();
  const MoreGamesList& list = panel->list;
  // The badge goes only where exactly 1 is stored: entries 0 and 2 lose it, while entry 4 with its
  // 2 keeps it although the count above leaves it out.
  const bool badges[] = {false, true, false, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.mark[static_cast<std::size_t>(i)]->ActiveSelf(), badges[i]) << i;
  EXPECT_EQ(list.count->Text(), "2");
  EXPECT_EQ(list.downloadButton[0]->scale.x, 1.0f);
  EXPECT_NE(list.downloadButton[1]->scale.x, 0.7f);  // entry 1 is the first new one and pulses
  EXPECT_EQ(list.downloadButton[2]->scale.x, 0.7f);

  panel->OnButtonMoreGamesTaped(1);
  EXPECT_EQ(host.links.back(), Link("s0"));
  EXPECT_EQ(ReadInt(Link("s0")), 1);
  // The tap itself brings the count from 2 to 1; the test makes no call to UpdateMoreCount.
  EXPECT_EQ(AdManager::moreGameCount, 1);
  EXPECT_TRUE(host.statistics.empty());  // the panel form sends none
}

// The settings panel's more-games button carries the unseen count, and drops it once every game is seen.
TEST_F(PromotionRules, SettingsMoreGamesButtonShowsTheUnseenCount) {
  LoadMoreGames();
  WriteInt(Link("big"), 1);
  WriteInt(Link("s0"), 1);
  AdManager::UpdateMoreCount();
  UIManager::Instance().OpenPanel(UIPanelType::UISetting);
  Run(0.6f);
  UIBasePanel* panel = UIManager::Instance().GetPanel(UIPanelType::UISetting);
  ASSERT_NE(panel, nullptr) << UIManager::Instance().LastError();
  engine::Node* badge = panel->FindDeep("CountTip");
  ASSERT_NE(badge, nullptr);
  engine::Node* content = badge->Find("Content");
  auto* count = badge->FindAs<engine::Label>("Content/Count");
  ASSERT_TRUE(content && count);
  EXPECT_TRUE(content->ActiveSelf());
  EXPECT_EQ(count->Text(), "3");
  for (const char* seen : {"s1", "s2", "s3"}) WriteInt(Link(seen), 1);
  // The three writes alone do not announce anything; this call recounts, and the open panel drops
  // its badge without another frame.
  AdManager::UpdateMoreCount();
  EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(PromotionRules, FullScreenPanelOpensByModeAndLevels) {
  BigAd::Instance().hasBigAdLoaded = true;
  BigAd::Instance().listMarketUrl = {Link("a"), Link("b"), Link("c")};
  BigAd::Instance().spriteBigAd = {Art(), Art(), Art()};
  // Leaving the game needs 6 levels and ignores map entries. The other mode needs 8 levels and
  // opens at 5 map entries but not at 6. The last row repeats a passing case with no_ads set,
  // which refuses it.
  struct Case {
    bool exit;
    int levels, mapEntries, noAds;
    bool opens;
  } cases[] = {
      {true, 6, 0, 0, true},   {true, 5, 0, 0, false},  {false, 8, 5, 0, true},
      {false, 8, 6, 0, false}, {false, 7, 5, 0, false}, {true, 6, 0, 1, false},
  };
  for (const Case& c : cases) {
    // Takes off the panel a passing case left open, so the next case starts from an empty stack.
    UIManager::Instance().ClosePanel();
    Run(0.1f);
    LevelDataManager::Instance().SetOpenLevelsCount(c.levels);
    WriteInt("enter_map_times", c.mapEntries);
    WriteInt("no_ads", c.noAds);
    EXPECT_EQ(UIBigAd::TryToShow(c.exit), c.opens) << c.exit << " " << c.levels << " " << c.mapEntries;
    // The mode is stored even when the panel is refused.
    EXPECT_EQ(UIBigAd::isShowExitButton, c.exit);
    if (c.opens) {
      Run(0.5f);
      auto* panel = UIManager::Instance().GetPanelAs<UIBigAd>(UIPanelType::UIBigAd);
      ASSERT_NE(panel, nullptr) << UIManager::Instance().LastError();
      EXPECT_EQ(panel->buttonExit->ActiveSelf(), c.exit);
      EXPECT_EQ(panel->buttonCancel->ActiveSelf(), c.exit);
    }
  }
}

TEST_F(PromotionRules, StripStatusFollowsPanelsStartDateAndPurchases) {
  BottomAds* strip = BottomAds::Instance();
  ASSERT_NE(strip, nullptr);
  Run(0.1f);
  // Status is 0 at rest, 1 once the strip is brought up and -1 once it is sent off.
  EXPECT_EQ(strip->Status(), 0);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  EXPECT_EQ(strip->Status(), 1);
  EXPECT_TRUE(strip->iconAd->objContent->ActiveSelf());  // the six built-in games fill the five slots
  UIManager::Instance().ClosePanel();
  EXPECT_EQ(strip->Status(), -1);

  strip->Init();
  WriteInt("no_ads", 1);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  EXPECT_EQ(strip->Status(), 0);  // unchanged
  UIManager::Instance().ClosePanel();
  // A purchase stops the strip from coming up, but closing a panel still sets -1.
  EXPECT_EQ(strip->Status(), -1);

  WriteInt("no_ads", 0);
  clock.Set(platform::TicksFromCivil(2019, 11, 1, 0, 0, 0));
  strip->Init();
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  // At this early clock time neither opening nor closing moves the status, unlike the purchase
  // case.
  EXPECT_EQ(strip->Status(), 0);
  UIManager::Instance().ClosePanel();
  EXPECT_EQ(strip->Status(), 0);
}

TEST_F(PromotionRules, StripStaysOffTheScreenWhileAnUndimmedPanelIsTheNewest) {
  BottomAds* strip = BottomAds::Instance();
  ASSERT_NE(strip, nullptr);
  Run(0.1f);
  // A tip over the board leaves the board usable: the strip does not come up over its stock.
  for (UIPanelType undimmed : {UIPanelType::UITips, UIPanelType::UITipsLucky}) {
    // Closing a panel can leave -1 behind, so each round goes back to 0 first.
    strip->Init();
    UIManager::Instance().OpenPanel(undimmed);
    EXPECT_EQ(strip->Status(), 0) << static_cast<int>(undimmed);
    UIManager::Instance().ClosePanel();
  }
  // Brought up by a dimmed panel, it leaves when an undimmed one opens over it.
  strip->Init();
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  EXPECT_EQ(strip->Status(), 1);
  UIManager::Instance().OpenPanel(UIPanelType::UITips);
  EXPECT_EQ(strip->Status(), -1);
}

// The farm's offline-earnings panel asks the start-up picture whether it covers the scene.
TEST_F(PromotionRules, FarmSeesTheStartUpPictureWhileItShows) {
  StartAd* start = StartAd::Instance();
  ASSERT_NE(start, nullptr);
  // Asks afresh at every call, so it follows the picture's active state as the test switches it.
  auto showing = [start] { return start->IsShow(); };
  engine::Node* raw = start->rawImage.Get();
  ASSERT_NE(raw, nullptr);
  raw->SetActive(false);
  EXPECT_FALSE(showing());
  raw->SetActive(true);
  EXPECT_TRUE(showing());
  start->OnButtonPlayGameTaped();
  EXPECT_FALSE(showing());
}

TEST_F(PromotionRules, IconTapCountsHidesItsBadgeAndReports) {
  IconAd& row = *BottomAds::Instance()->iconAd;
  row.RefreshContent();
  // Taken before the taps, as it names the count that they raise.
  const std::string first = Manager().adLoadedMarketURL[0];
  EXPECT_TRUE(row.objTips[0]->ActiveSelf());
  row.OnButtonAdTaped(0);
  row.OnButtonAdTaped(0);
  EXPECT_FALSE(row.objTips[0]->ActiveSelf());
  EXPECT_EQ(ReadInt("tap_times" + first), 2);
  EXPECT_EQ(host.statistics, (std::vector<std::string>{"_ad_icon_taped", "_ad_icon_taped"}));
  EXPECT_EQ(host.links.size(), 2u);
}

TEST_F(PromotionRules, SideChoosesTheEarliestLeastTappedEntry) {
  Manager().isLeftLoaded = true;
  Manager().leftAdUrl = {Link("a"), Link("b"), Link("c")};
  Manager().leftAdSprite = {Art(), Art(), Art()};
  WriteInt(Link("a"), 3);
  // The lists and counts must be ready by now: the side display makes its first choice while being
  // built and adopted, with no refresh from the test. With counts 3, 0 and 0, "b" at index 1 wins
  // over the equal "c".
  std::unique_ptr<LeftAd> built = LeftAd::Build();
  LeftAd& side = static_cast<LeftAd&>(world->SceneRoot().Adopt(std::move(built)));
  EXPECT_TRUE(side.leftAd->ActiveSelf());
  EXPECT_EQ(side.adIndex, 1);
  EXPECT_TRUE(side.objTips->ActiveSelf());
  side.OnButtonPlayGameTadped();
  EXPECT_EQ(host.links.back(), Link("b"));
  EXPECT_FALSE(side.objTips->ActiveSelf());

  for (const char* id : {"a", "b", "c"}) WriteInt(Link(id), 1000);
  side.RefreshContent();
  EXPECT_EQ(side.adIndex, 1);  // none below 1000: the choice stays
  WriteInt("no_ads", 1);
  side.RefreshContent();
  EXPECT_FALSE(side.leftAd->ActiveSelf());
}

TEST_F(PromotionRules, VideoGiftIntroThenVideoThenDailyLimit) {
  std::vector<int> requests;
  for (int tap = 0; tap < 4; ++tap) {
    // A new item for each tap shows that the number of intros shown is stored, not held in the
    // object.
    VideoGiftItem gift;
    gift.OnButtonWatchTapd();
    UIManager::Instance().ClosePanel();
  }
  EXPECT_EQ(ReadInt(VideoGiftItem::kDialogShowTimes), 4);
  EXPECT_EQ(std::count(host.commands.begin(), host.commands.end(), 8), 1);  // the fourth tap asks for a video

  VideoGiftItem::SetVideoWatchTimesToday(10);
  VideoGiftItem gift;
  gift.OnButtonWatchTapd();
  // At 10 videos today the tap shows a tip, and the number of video requests stays at 1.
  EXPECT_EQ(std::count(host.commands.begin(), host.commands.end(), 8), 1);
  EXPECT_TRUE(UIManager::Instance().IsOpen(UIPanelType::UITips));
  clock.Set(platform::TicksFromCivil(2027, 1, 5, 9, 0, 0));
  EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 0);  // a new day of the device

  // The host bridge counts a watched gift video.
  SystemNotify::Instance().SetGameSceneReady(true);
  // Set before the message arrives, since the message carries no bonus type of its own.
  SystemNotify::Instance().videoBonusType = VideoResquet::free_gems;
  DeliverHostMessage({"NotifyVideoWatched", ""});
  EXPECT_EQ(VideoGiftItem::VideoWatchTimesToday(), 1);
}

TEST_F(PromotionRules, ShareRewardOncePerListedLevel) {
  ShareButton share;
  LevelDataManager::Instance().SetCurrentLevel(10);
  share.RefreshContent();
  EXPECT_TRUE(share.shouldShowGems);
  (void)DataManager::Instance();  // its first use stores the first-run amounts
  // Read only after that first use, so the first-run amount is not mistaken for part of the reward
  // of 10.
  const int gems = ReadInt("gems_count");
  share.OnButtonShareTaped();
  EXPECT_EQ(ReadInt("gems_count"), gems + 10);
  EXPECT_EQ(host.commands.back(), 1);
  EXPECT_FALSE(share.shouldShowGems);
  // A second tap on the same level pays nothing more.
  share.OnButtonShareTaped();
  EXPECT_EQ(ReadInt("gems_count"), gems + 10);
  LevelDataManager::Instance().SetCurrentLevel(11);
  share.RefreshContent();
  EXPECT_FALSE(share.shouldShowGems);
}

}  // namespace
}  // namespace fh::game
