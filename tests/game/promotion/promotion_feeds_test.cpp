#include <gtest/gtest.h>

#include <fstream>

#include "game/core/stored_value.hpp"
#include "promo_fixture.hpp"

namespace fh::game {
namespace {

std::string Link(const std::string& id) { return "market://details?id=" + id; }

class PromotionFeeds : public PromoFixture {
 protected:
  // Four feeds of the maker's games with a picture each, on a running server.
  void ServeAllFeeds(PromoServer& server) {
    const std::string img = server.Url("/img/");
    server.Set("/ad/get_games_from_cocos2d.php", Link("maker.icon_a") + "*" + img + "ia.png*" + Link("maker.icon_b") +
                                                     "*" + img + "ib.png*" + Link("maker.icon_own") + "*" + img +
                                                     "own-game-7.png");
    std::string left;
    for (const char* id : {"maker.left1", "fernhollow.app", "maker.left2", "maker.left3", "maker.left4", "maker.left5",
                           "maker.left6", "maker.left7"})
      left += Link(id) + "\n*" + img + id + ".png*";
    server.Set("/left_ad/left_ad.php", left);
    server.Set("/ad/new_more/new_more.php", "\r\n" + img + "mb.jpg*" + Link("maker.more_big") + "*" + img + "m1.png*" +
                                                Link("maker.more1") + "*" + img + "m2.png*" + Link("maker.more2") +
                                                "*" + img + "m3.png*" + Link("maker.more3") + "*" + img + "m4.png*" +
                                                Link("maker.more4") + "\n");
    server.Set("/newgame/bigad.php", Link("maker.big1") + "*" + img + "b1.png*" + Link("maker.big2") + "*" + img +
                                         "b2.png*" + Link("maker.big3") + "*" + img + "b3.png");
    for (const char* name :
         {"ia.png", "ib.png", "own-game-7.png", "m1.png", "m2.png", "m3.png", "m4.png", "b1.png", "b2.png", "b3.png"})
      server.Set(std::string("/img/") + name, PngOf(0xff3f8f4a));
    server.Set("/img/mb.jpg", *platform::EncodeJpeg(platform::DecodeImage(PngOf(0xffd9434e)).value(), 75));
    for (int i = 1; i <= 7; ++i) server.Set("/img/maker.left" + std::to_string(i) + ".png", PngOf(0xff9fd8ef));
  }
  bool AllLoaded() {
    return BigAd::Instance().hasBigAdLoaded && Manager().isLeftLoaded && AdManager::isMoreGamesLoaded &&
           Manager().adLoadedMarketURL.size() == 8;
  }
};

// The first launch fetches every feed, shows it and caches replies and pictures; the next launch, with the
// server gone, shows the same from the caches and reaches for nothing.
TEST_F(PromotionFeeds, FetchedOnceCachedAndShownAgainWithTheServerGone) {
  {
    PromoServer server;
    ServeAllFeeds(server);
    CurrentSettings().promotionServer = server.Url();
    Launch(10);
    ASSERT_TRUE(RunUntil([this] { return AllLoaded(); }, 60.0f));

    // Icons: the feed's two games in feed order before the built-in six; the entry naming the game's own
    // product number is passed over.
    const std::vector<std::string>& icons = Manager().adLoadedMarketURL;
    EXPECT_EQ(icons[0], Link("maker.icon_a"));
    EXPECT_EQ(icons[1], Link("maker.icon_b"));
    EXPECT_EQ(icons[3], "market://details?id=fernhollow.app");
    // Side: five of seven, the game itself skipped, links stored without their line breaks.
    ASSERT_EQ(Manager().leftAdUrl.size(), 5u);
    EXPECT_EQ(Manager().leftAdUrl[0], Link("maker.left1"));
    EXPECT_EQ(Manager().leftAdUrl[1], Link("maker.left2"));
    // More games: the "b.jpg" entry is the big one.
    EXPECT_EQ(AdManager::GetMoreMarketUrl(0), Link("maker.more_big"));
    EXPECT_EQ(AdManager::GetMoreMarketUrl(4), Link("maker.more4"));
    EXPECT_EQ(AdManager::moreGameCount, 5);
    EXPECT_EQ(BigAd::Instance().listMarketUrl.size(), 3u);

    for (const char* key : {"icon_ad_string_content", "left_ad_string_content", "more_ad_string", "big_ad_string"})
      EXPECT_FALSE(ReadText(key).empty()) << key;
    const std::vector<std::string> files = DataFiles();
    for (const char* name : {"icon_admaker.icon_a.png", "leftmaker.left5Pause.png", "moremaker.more_big.jpg",
                             "moremaker.more4.jpg", "bigadmaker.big3_h.png"})
      EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
    EXPECT_EQ(std::find(files.begin(), files.end(), "icon_admaker.icon_own.png"), files.end());
  }

  // The server is gone; its address still set.
  Launch(10);
  ASSERT_TRUE(RunUntil([this] { return AllLoaded(); }, 30.0f));
  EXPECT_EQ(Manager().adLoadedMarketURL[0], Link("maker.icon_a"));
  EXPECT_EQ(Manager().leftAdUrl.size(), 5u);
  EXPECT_EQ(AdManager::GetMoreMarketUrl(0), Link("maker.more_big"));
  ASSERT_NE(BigAd::Instance().GetAdSprite(), nullptr);
  EXPECT_FALSE(BigAd::Instance().GetAdSprite()->image.empty());
  // The failed fresh requests kept the replies of the first launch.
  EXPECT_NE(ReadText("big_ad_string").find("maker.big1"), std::string::npos);
  EXPECT_NE(ReadText("icon_ad_string_content").find("maker.icon_a"), std::string::npos);
}

// A feed of hundreds of games within the reply limit downloads and keeps only what its display shows, and the
// picture files stay within their bound, the oldest going first.
TEST_F(PromotionFeeds, LongFeedsFetchOnlyWhatTheirDisplaysShowAndThePictureCacheIsBounded) {
  PromoServer server;
  const std::string img = server.Url("/img/");
  std::string icons, left;
  for (int k = 0; k < 300; ++k) {
    const std::string id = "maker.g" + std::to_string(k);
    icons += Link(id) + "*" + img + id + ".png*";
    left += Link(id) + "*" + img + "s" + id + ".png*";
  }
  ASSERT_LT(icons.size(), promo::kMaxFeedBytes);
  server.Set("/ad/get_games_from_cocos2d.php", icons);
  server.Set("/left_ad/left_ad.php", left);
  for (int k = 0; k < 300; ++k) {
    server.Set("/img/maker.g" + std::to_string(k) + ".png", PngOf(0xff3f8f4a));
    server.Set("/img/smaker.g" + std::to_string(k) + ".png", k % 2 ? PngOf(0xff9fd8ef) : "<html>no picture</html>");
  }
  // An old cache far over the bound, left by an earlier build.
  const std::string old(1u << 20, 'x');
  for (int k = 0; k < 40; ++k) {
    const auto path = dataDir / "data" / ("moremaker.old" + std::to_string(k) + ".jpg");
    std::ofstream(path, std::ios::binary) << old;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(40 - k));
  }
  std::ofstream(dataDir / "data" / "notes.txt") << old;  // not a picture: never removed
  CurrentSettings().promotionServer = server.Url();
  Launch(3);
  ASSERT_TRUE(RunUntil([this] { return Manager().isLeftLoaded && http.InFlight() == 0; }, 60.0f));
  Run(2.0f);

  EXPECT_EQ(Manager().adLoadedMarketURL.size(),
            static_cast<std::size_t>(IconAd::kSlots) + AdManager::BuiltInAds().size());
  EXPECT_EQ(Manager().adLoadedMarketURL[0], Link("maker.g0"));
  EXPECT_EQ(Manager().leftAdUrl.size(), 5u);  // the odd entries of the first ten
  EXPECT_EQ(Manager().leftAdUrl[4], Link("maker.g9"));
  int icon = 0, side = 0;
  std::uintmax_t pictureBytes = 0;
  for (const std::string& name : DataFiles()) {
    icon += name.starts_with("icon_ad");
    side += name.starts_with("left");
    if (promo::IsCachedPictureName(name)) pictureBytes += std::filesystem::file_size(dataDir / "data" / name);
  }
  EXPECT_EQ(icon, IconAd::kSlots);
  EXPECT_EQ(side, 5);
  EXPECT_LE(pictureBytes, promo::kMaxPictureCacheBytes);
  const std::vector<std::string> files = DataFiles();
  EXPECT_EQ(std::count(files.begin(), files.end(), "moremaker.old0.jpg"), 0) << "the oldest went first";
  EXPECT_EQ(std::count(files.begin(), files.end(), "moremaker.old39.jpg"), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), "notes.txt"), 1);
  EXPECT_LE(server.hits, 2 + IconAd::kSlots + 10 + 2);  // two feeds, their pictures, the other feeds' first steps
}

// With no server set nothing connects: the strip has the six built-in games and every other promotion hides.
TEST_F(PromotionFeeds, NoServerNoConnectionOnlyTheBuiltInList) {
  PromoServer server;  // running, but not named in the settings
  Launch(10);
  Run(8.0f);
  EXPECT_EQ(server.hits, 0);
  EXPECT_EQ(http.InFlight(), 0u);
  EXPECT_EQ(Manager().adLoadedMarketURL.size(), AdManager::BuiltInAds().size());
  EXPECT_FALSE(Manager().isLeftLoaded);
  EXPECT_FALSE(AdManager::isMoreGamesLoaded);
  EXPECT_FALSE(BigAd::Instance().hasBigAdLoaded);
  EXPECT_TRUE(Manager().hadLoadBig && Manager().hadLoadLeft && Manager().hadLoadMore);  // the schedule ran through
  EXPECT_FALSE(UIBigAd::TryToShow(true));
  EXPECT_FALSE(StartAd::Instance()->IsShow());
  EXPECT_TRUE(DataFiles().empty());
}

// Hostile replies: none crashes, stalls, opens a file or writes outside the data folder, and none shows.
TEST_F(PromotionFeeds, HostileRepliesShowNothingAndTouchNothingOutsideTheDataFolder) {
  PromoServer server;
  const std::string img = server.Url("/img/");
  const std::filesystem::path outside = dataDir / "outside.png";
  server.Set("/img/ok.png", PngOf(0xff3f8f4a));
  server.Set("/img/text.png", "<html>this is no picture</html>");
  const std::string png = PngOf(0xff3f8f4a);
  server.Set("/img/cut.png", png.substr(0, png.size() / 2));
  server.Set("/img/huge.png", std::string(3u << 20, 'x'));
  server.Set("/img/slow.png", "<slow>");
  std::string wide = PngOf(0xff3f8f4a, 1200);
  server.Set("/img/wide.png", wide);
  const std::string entries[] = {
      Link("../outside") + "*" + img + "ok.png",             // path traversal in the store id
      Link("maker.a/../../outside") + "*" + img + "ok.png",  // a slash in it
      "javascript:alert(1)*" + img + "ok.png",               // not a store link
      Link("maker.file") + "*file:///etc/passwd",            // a file address for the picture
      Link("maker.text") + "*" + img + "text.png",           // not a picture
      Link("maker.cut") + "*" + img + "cut.png",             // truncated
      Link("maker.huge") + "*" + img + "huge.png",           // too large to fetch
      Link("maker.slow") + "*" + img + "slow.png",           // never finishes in time
      Link("maker.wide") + "*" + img + "wide.png",           // too many pixels
      Link("") + "*" + img + "ok.png",                       // no store id
      "market://details?id*" + img + "ok.png",               // no "="
  };
  std::string reply;
  for (const std::string& e : entries) reply += e + "*";
  for (const char* feed : {"/left_ad/left_ad.php", "/newgame/bigad.php"}) server.Set(feed, reply);
  server.Set("/ad/get_games_from_cocos2d.php", std::string(200u << 10, '*'));  // far over the reply limit
  std::string more;
  for (const std::string& e : entries) {
    const auto star = e.find('*');
    more += e.substr(star + 1) + "*" + e.substr(0, star) + "*";
  }
  server.Set("/ad/new_more/new_more.php", more);
  CurrentSettings().promotionServer = server.Url();
  Launch(10);

  // No frame takes long: the slow and the huge requests run beside the loop.
  auto longest = std::chrono::steady_clock::duration::zero();
  const bool ended = RunUntil(
      [&] {
        const auto t0 = std::chrono::steady_clock::now();
        http.Poll();
        longest = std::max(longest, std::chrono::steady_clock::now() - t0);
        return Manager().hadLoadMore && http.InFlight() == 0 && !AdManager::isMoreGamesLoaded &&
               server.hits >= 15;  // the full-screen feed stops after three entries, the more-games feed after eight
      },
      120.0f);
  Run(6.0f);
  EXPECT_TRUE(ended) << server.hits;
  EXPECT_LT(longest, std::chrono::milliseconds(100));

  EXPECT_FALSE(Manager().isLeftLoaded);
  EXPECT_TRUE(Manager().leftAdUrl.empty());
  EXPECT_FALSE(AdManager::isMoreGamesLoaded);
  EXPECT_FALSE(BigAd::Instance().hasBigAdLoaded);
  EXPECT_TRUE(BigAd::Instance().spriteBigAd.empty());
  EXPECT_EQ(Manager().adLoadedMarketURL.size(), AdManager::BuiltInAds().size());
  EXPECT_TRUE(ReadText("icon_ad_string_content").empty());  // the oversized reply failed and is not kept
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(DataFiles().empty());
  EXPECT_TRUE(host.links.empty());
}

}  // namespace
}  // namespace fh::game
