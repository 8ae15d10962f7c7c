/*
 * Checks how game events become integer commands and named statistics on a recording host, and how
 * the host's answers become rewards. Each test calls SystemPorting and then compares the ordered
 * lists the host kept with the keys left in the preference store. Three pieces of state steer the
 * outcome: the no_ads key, the test-mode switch and the reason of the last video request. The
 * fixture installs the engine context before it touches a singleton and clears both again after
 * each test, because the switches, hooks and singletons are process-wide.
 */
#include "game/core/system_porting.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "failing_host.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/system_notify.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/recording_host.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using TestHost = test_support::FailingHost;

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

class SystemPortingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallContext({.prefs = &prefs, .clock = &clock, .host = &host, .assets = &assets});
    SystemNotify::Instance().SetGameSceneReady(true);
    (void)DataManager::Instance();  // the first-run amounts are in before anything is counted
  }
  int Gems() const { return prefs.GetInt("gems_count", 0); }
  // The singletons go while the context is still installed. The log hook is cleared because a test
  // may have pointed it at one of its own locals.
  void TearDown() override {
    GameSwitches::ResetAll();
    SystemPorting::debugLog = nullptr;
    SingletonRegistry::ResetAll();
    DataUtil::ResetForTests();
    engine::UninstallContext();
  }

  // The context holds plain pointers to these members, so they have to outlive every singleton;
  // TearDown drops the singletons before the members are destroyed.
  platform::MemoryPreferenceStore prefs;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  TestHost host;
  // The panels the rewards open are the repository's.
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  engine::World world;
};

// The two conditions filter different codes. With no_ads set, both 3 and 9 are dropped; test mode
// alone drops 3 and lets 9 through. The remaining codes pass in all four combinations.
TEST_F(SystemPortingTest, GateDropsInterstitialsAfterAPurchaseAndInTestMode) {
  const Ints every = {1, 2, 3, 7, 8, 9, 30, 51, 66, 20007, 30007, 40007};
  struct Case {
    int noAds;
    bool testMode;
    Ints sent;
  };
  const Case cases[] = {
      {0, false, every},
      {1, false, {1, 2, 7, 8, 30, 51, 66, 20007, 30007, 40007}},
      {0, true, {1, 2, 7, 8, 9, 30, 51, 66, 20007, 30007, 40007}},
      {1, true, {1, 2, 7, 8, 30, 51, 66, 20007, 30007, 40007}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "no_ads " << c.noAds << " test mode " << c.testMode);
    prefs.SetInt("no_ads", c.noAds);
    GameSwitches::isTestMode = c.testMode;
    // The host keeps appending, so the lists are emptied before each part to compare one case at a
    // time.
    host.commands.clear();
    host.statistics.clear();
    for (int code : every) SystemPorting::SendMesseageToAndroid(code);
    EXPECT_EQ(host.commands, c.sent);

    host.commands.clear();
    host.statistics.clear();
    SystemPorting::OpenBigAd();
    EXPECT_EQ(host.commands, (c.noAds == 0 && !c.testMode) ? Ints{3} : Ints{});
  }
}

// A level report is a base plus the level: level 7 gives 20007 on entering, 30007 on winning and
// 40007 on failing. JackpotDrop and PassTestLevel send a statistic and no command, which is why
// twelve calls leave nine commands.
TEST_F(SystemPortingTest, OperationsSendTheirCodesAndTexts) {
  Strings log;
  SystemPorting::debugLog = [&](std::string_view line) { log.emplace_back(line); };
  int openedMore = 0;
  const auto token = SystemPorting::onOpenMore.Add([&] { ++openedMore; });

  SystemPorting::EnterLevel(7);
  SystemPorting::WinLevel(7);
  SystemPorting::FailedLevel(7);
  SystemPorting::BuyItem(InAppPurchaseItem::bundle0);
  SystemPorting::BuyItem(InAppPurchaseItem::gems1);
  SystemPorting::OpenMoreGames();
  SystemPorting::Open5Star();
  SystemPorting::OpenBigAd();
  SystemPorting::JackpotDrop(1);
  SystemPorting::JackpotDrop(40);
  SystemPorting::PassTestLevel(12, "ok");
  SystemPorting::OpenVideoAd(VideoResquet::double_idle_cash);
  // The handler captures a local of this test, and TearDown does not clear this event, so it is
  // removed here.
  SystemPorting::onOpenMore.Remove(token);

  EXPECT_EQ(host.commands, (Ints{20007, 30007, 40007, 66, 51, 7, 30, 3, 8}));
  EXPECT_EQ(host.statistics, (Strings{"jackpot_drop", "jackpot_drop", "p12ok", "video_double_idle_cash"}));
  EXPECT_EQ(log, (Strings{"###OpenBigAd", "jackpot_drop", "jackpot_drop", "p12ok", "video_double_idle_cash"}));
  EXPECT_EQ(openedMore, 1);
  EXPECT_EQ(SystemNotify::Instance().videoBonusType, VideoResquet::double_idle_cash);
  EXPECT_TRUE(host.inbox.empty()) << "outside test mode nothing answers by itself";
  EXPECT_FALSE(prefs.HasKey("no_ads"));
}

// Level reports and statistics swallow a host exception, while a direct command, a video request
// and a purchase let it reach the caller.
TEST_F(SystemPortingTest, HostErrorsAreDroppedOnlyWhereReportsMustNotStopTheGame) {
  host.failCommands = true;
  host.failStatistics = true;
  EXPECT_NO_THROW(SystemPorting::EnterLevel(3));
  EXPECT_NO_THROW(SystemPorting::WinLevel(3));
  EXPECT_NO_THROW(SystemPorting::FailedLevel(3));
  EXPECT_NO_THROW(SystemPorting::SendStatisticsToAndroid("x"));
  EXPECT_NO_THROW(SystemPorting::JackpotDrop(0));
  EXPECT_THROW(SystemPorting::SendMesseageToAndroid(1), std::runtime_error);

  // A failed video request keeps its reason but skips the rest, the test-mode answer too.
  host.failStatistics = false;
  GameSwitches::isTestMode = true;
  const int gems = Gems();
  // The reason is stored first and then the command throws, so neither the statistic nor the
  // reward is reached although statistics work again.
  EXPECT_THROW(SystemPorting::OpenVideoAd(VideoResquet::free_gems), std::runtime_error);
  EXPECT_EQ(SystemNotify::Instance().videoBonusType, VideoResquet::free_gems);
  EXPECT_TRUE(host.statistics.empty());
  EXPECT_EQ(Gems(), gems) << "no reward";
  EXPECT_THROW(SystemPorting::BuyItem(InAppPurchaseItem::gems2), std::runtime_error);
  // The purchase is recorded only after its command went out; a failed one must not turn the ads
  // off.
  EXPECT_FALSE(prefs.HasKey("no_ads"));
}

// In test mode the reward is granted inside the request itself, after its command is sent. That is
// why the host already holds one command at the first grant and two at the second.
TEST_F(SystemPortingTest, TestModeAnswersBeforeTheRequestReturns) {
  GameSwitches::isTestMode = true;
  PiggyBankModel::Instance().SetCurrentGems(100);
  Strings seen;  // each grant of gems, with the number of commands the host had by then
  const auto subscription = DataManager::Instance().actionGemsChange.Subscribe(
      [&] { seen.push_back("gems after " + std::to_string(host.commands.size())); });

  SystemPorting::OpenVideoAd(VideoResquet::free_gems);
  EXPECT_EQ(host.statistics, (Strings{"video_free_gems", "video_watched_type_free_gems"}));
  SystemPorting::BuyItem(InAppPurchaseItem::piggyBank);
  EXPECT_EQ(seen, (Strings{"gems after 1", "gems after 2"}));
  EXPECT_EQ(host.commands, (Ints{8, 62}));
  EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);

  GameSwitches::isTestMode = false;
  SystemPorting::OpenBigAd();
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_TAP_AD);
  EXPECT_EQ(host.commands, (Ints{8, 62})) << "a purchase turns interstitials off for good";
}

// Only one reason is remembered, so the second request overwrites the first and a single watched
// message pays out free gems alone.
TEST_F(SystemPortingTest, TheLastVideoRequestNamesTheReward) {
  const int gems = Gems();
  SystemPorting::OpenVideoAd(VideoResquet::retry_add_booster);
  SystemPorting::OpenVideoAd(VideoResquet::free_gems);
  DeliverHostMessage({"NotifyVideoWatched", ""});
  EXPECT_EQ(Gems(), gems + SystemNotify::kFreeGemsReward);
  EXPECT_EQ(UIPlay::GetTodayFreeBoosterVideoTimes(), 0) << "not the retry video's reward";
}

// The marker is a preference named after the step, such as progress3, and step 0 counts like the
// others. It lives in the store and not in a singleton, so it survives the reset below.
TEST_F(SystemPortingTest, EachFunnelStepIsReportedOncePerInstallation) {
  SystemPorting::SendProgress(3);
  SystemPorting::SendProgress(3);
  SystemPorting::SendProgress(0);
  EXPECT_EQ(host.statistics, (Strings{"progress3", "progress0"}));
  EXPECT_EQ(prefs.GetInt("progress3", 0), 1);

  // The game starts again on the same store.
  SingletonRegistry::ResetAll();
  SystemPorting::SendProgress(3);
  EXPECT_EQ(host.statistics.size(), 2u);

  // The marker is written before the report, so a lost report is not sent twice.
  host.failStatistics = true;
  SystemPorting::SendProgress(5);
  host.failStatistics = false;
  SystemPorting::SendProgress(5);
  EXPECT_EQ(host.statistics, (Strings{"progress3", "progress0"}));
  EXPECT_EQ(prefs.GetInt("progress5", 0), 1);
}

}  // namespace
}  // namespace fh::game
