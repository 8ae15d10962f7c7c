#include "game/core/system_notify.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/context.hpp"
#include "failing_host.hpp"
#include "game/core/game_switches.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/recording_host.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using TestHost = test_support::FailingHost;

using Strings = std::vector<std::string>;

class SystemNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallContext({.prefs = &prefs, .clock = &clock, .host = &host});
    notify().SetGameSceneReady(true);
  }
  void TearDown() override {
    GameSwitches::ResetAll();
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
  }

  static SystemNotify& notify() { return SystemNotify::Instance(); }
  static void Send(std::string method, std::string text = {}) {
    DeliverHostMessage({std::move(method), std::move(text)});
  }

  // Every hook writes its name (and argument) to `calls`.
  void FillHandlers() {
    auto& h = notify().handlers;
    auto note = [this](std::string what) { return [this, what] { calls.push_back(what); }; };
    h.openPanel = [this](int type) { calls.push_back("open " + std::to_string(type)); };
    h.winDoublePoints = note("winDouble");
    h.failedGetPoints = note("failedPoints");
    h.getOneLife = note("life");
    h.doubleIdleCash = note("idleCash");
    h.doubleOutputByRain = note("rain");
    h.boardIsLive = [this] { return boardLive; };
    h.addMoves = [this](int n) { calls.push_back("moves " + std::to_string(n)); };
    h.addThreeStockCards = note("cards");
    h.closeOutOfCardsPanel = note("closeOutOfCards");
    h.countRetryVideo = note("retryCount");
    h.addGems = [this](int n) { calls.push_back("gems " + std::to_string(n)); };
    h.countGiftVideo = note("giftCount");
    h.moreGemsChest = note("chest");
    h.storeBought = [this](InAppPurchaseItem i) { calls.push_back("store " + std::to_string(static_cast<int>(i))); };
    h.closePiggyBankPanel = note("closePiggy");
    h.piggyBankBought = note("piggy");
    h.beePackBought = [this](int i) { calls.push_back("bee " + std::to_string(i)); };
    h.advanceClock = [this](int s) { calls.push_back("clock " + std::to_string(s)); };
  }

  platform::MemoryPreferenceStore prefs;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  TestHost host;
  Strings calls;
  bool boardLive = true;
};

TEST_F(SystemNotifyTest, VideoReadinessRaisesOnlyWhenAVideoBecomesAvailable) {
  int raised = 0;
  notify().actionVideoReady.Add([&] { ++raised; });
  EXPECT_FALSE(notify().isVideoReady);

  struct Step {
    const char* text;
    bool ready;
    int raised;
  };
  const Step steps[] = {
      {"1", true, 1},  {"1", true, 1},   {"0", false, 1},           {"01", true, 2},
      {"", true, 2},   {"abc", true, 2}, {"1x", true, 2},           {"2", false, 2},
      {"+1", true, 3}, {"-1", false, 3}, {"99999999999", false, 3}, {" 1\n", true, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << '"' << s.text << '"');
    Send("NotifyVideoReady", s.text);
    EXPECT_EQ(notify().isVideoReady, s.ready);
    EXPECT_EQ(raised, s.raised);
  }
}

TEST_F(SystemNotifyTest, OfferwallStatusIsExactlyOneAndRaisesEveryTime) {
  int raised = 0;
  notify().OnOfferWall.Add([&] { ++raised; });
  Send("NotifyOfferwallStatus", "1");
  EXPECT_TRUE(notify().isOfferwallsReady);
  Send("NotifyOfferwallStatus", "01");
  EXPECT_FALSE(notify().isOfferwallsReady);
  Send("NotifyOfferwallStatus", "01");
  EXPECT_EQ(raised, 3);
}

TEST_F(SystemNotifyTest, EachVideoReasonReachesItsReward) {
  FillHandlers();
  struct Case {
    VideoResquet reason;
    bool boardLive;
    Strings calls;
  };
  const Case cases[] = {
      {VideoResquet::win_double, true, {"winDouble"}},
      {VideoResquet::failed_get_points, true, {"failedPoints"}},
      {VideoResquet::get_one_life, true, {"life"}},
      {VideoResquet::double_idle_cash, true, {"idleCash"}},
      {VideoResquet::double_output_by_rain, true, {"rain"}},
      {VideoResquet::add_three_cards, true, {"moves 3"}},
      {VideoResquet::add_three_cards, false, {}},
      {VideoResquet::retry_add_booster, true, {"open 60", "retryCount"}},
      {VideoResquet::free_gems, true, {"open 62", "gems 5", "giftCount"}},
      {VideoResquet::watch_add_3cards, true, {"cards", "closeOutOfCards"}},
      {VideoResquet::watch_add_3cards, false, {"closeOutOfCards"}},  // a late answer: the board is gone
      {VideoResquet::more_gems_chest, true, {"chest"}},
      {static_cast<VideoResquet>(42), true, {}},
  };
  for (const Case& c : cases) {
    const std::string name = VideoResquetName(c.reason);
    SCOPED_TRACE(name);
    calls.clear();
    host.commands.clear();
    host.statistics.clear();
    boardLive = c.boardLive;
    notify().videoBonusType = c.reason;
    Send("NotifyVideoWatched", "ignored");
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(host.statistics, Strings{"video_watched_type_" + name});
    EXPECT_EQ(notify().videoBonusType, c.reason) << "the reward leaves the reason in place";
  }
}

TEST_F(SystemNotifyTest, AnswerBeforeAnyRequestActsOnWinDoubleAndRepeats) {
  Send("NotifyVideoWatched");  // no panel has filled its hook yet: only the report goes out
  EXPECT_EQ(host.statistics, Strings{"video_watched_type_win_double"});
  FillHandlers();
  Send("NotifyVideoWatched");
  Send("NotifyVideoWatched");
  EXPECT_EQ(calls, (Strings{"winDouble", "winDouble"}));
}

TEST_F(SystemNotifyTest, EachPurchaseReachesItsGrantAndTurnsAdsOff) {
  FillHandlers();
  struct Case {
    const char* text;
    Strings calls;
  };
  const Case cases[] = {
      {"1", {"store 1"}}, {"11", {"store 11"}}, {"16", {"store 16"}}, {"12", {"closePiggy", "piggy"}},
      {"13", {"bee 0"}},  {"14", {"bee 1"}},    {"15", {"bee 2"}},    {"0", {}},
      {"17", {}},         {"-3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    calls.clear();
    prefs.DeleteAll();
    Send("NotifyItemBought", c.text);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);
  }
  for (const char* bad : {"", "abc", "12x", "1.5", "2147483648", "+-1"}) {
    SCOPED_TRACE(bad);
    calls.clear();
    prefs.DeleteAll();
    Send("NotifyItemBought", bad);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(prefs.HasKey("no_ads"));
  }
}

TEST_F(SystemNotifyTest, ResumeForwardsOnlyLongAbsences) {
  FillHandlers();
  for (const char* text : {"60", "0", "-500", "soon", "", "61", "86400"}) Send("NotifyOnResume", text);
  EXPECT_EQ(calls, (Strings{"clock 61", "clock 86400"}));
}

TEST_F(SystemNotifyTest, UnknownAndInertMessagesChangeNothing) {
  FillHandlers();
  for (const char* method :
       {"NotifyShareCompleted", "NotifyOfferwallCoinsGot", "NotifySomethingNew", "", "notifyitembought"})
    Send(method, "12");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(host.statistics.empty());
  EXPECT_FALSE(prefs.HasKey("no_ads"));
  EXPECT_EQ(notify().HeldCount(), 0u);
}

TEST_F(SystemNotifyTest, RewardsAndPurchasesWaitForTheGameSceneInTheirOrder) {
  FillHandlers();
  notify().SetGameSceneReady(false);
  notify().videoBonusType = VideoResquet::get_one_life;
  host.Deliver({"NotifyItemBought", "3"});
  host.Deliver({"NotifyVideoReady", "1"});
  host.Deliver({"NotifyVideoWatched"});
  host.Deliver({"NotifyOnResume", "120"});
  host.Deliver({"NotifyItemBought", "14"});
  while (auto message = host.PollMessage()) DeliverHostMessage(*message);

  EXPECT_TRUE(notify().isVideoReady);
  EXPECT_EQ(calls, Strings{"clock 120"});
  EXPECT_EQ(notify().HeldCount(), 3u);
  EXPECT_FALSE(prefs.HasKey("no_ads"));

  // A grant that itself brings another answer sees it run after the ones already waiting.
  bool answered = false;
  notify().handlers.storeBought = [this, &answered](InAppPurchaseItem i) {
    calls.push_back("store " + std::to_string(static_cast<int>(i)));
    if (!std::exchange(answered, true)) Send("NotifyItemBought", "1");
  };
  notify().SetGameSceneReady(true);
  EXPECT_EQ(calls, (Strings{"clock 120", "store 3", "life", "bee 1", "store 1"}));
  EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);
  EXPECT_EQ(notify().HeldCount(), 0u);

  // Leaving the game scene holds them again.
  calls.clear();
  notify().SetGameSceneReady(false);
  Send("NotifyItemBought", "2");
  EXPECT_TRUE(calls.empty());
  notify().SetGameSceneReady(true);
  EXPECT_EQ(calls, Strings{"store 2"});
}

// A purchase or a reward that waits for the game scene is in the store from its arrival, so a launch that ends
// before the scene stands (a quit, a kill) leaves it to the next one, which grants it once.
TEST_F(SystemNotifyTest, HeldGrantsOutliveTheLaunchTheyArrivedIn) {
  notify().SetGameSceneReady(false);
  notify().videoBonusType = VideoResquet::free_gems;
  Send("NotifyItemBought", "6");
  Send("NotifyVideoWatched");
  notify().videoBonusType = VideoResquet::win_double;  // a later request does not change what was earned
  Send("NotifyItemBought", "13");
  EXPECT_TRUE(prefs.HasKey("held_host_messages"));

  SingletonRegistry::ResetAll();  // the next launch, on the same store
  FillHandlers();
  EXPECT_EQ(notify().HeldCount(), 3u);
  EXPECT_TRUE(calls.empty());
  notify().SetGameSceneReady(true);
  EXPECT_EQ(calls, (Strings{"store 6", "open 62", "gems 5", "giftCount", "bee 0"}));
  EXPECT_FALSE(prefs.HasKey("held_host_messages"));
  EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);

  calls.clear();
  SingletonRegistry::ResetAll();
  FillHandlers();
  notify().SetGameSceneReady(true);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SystemNotifyTest, TestModeMakesAVideoReadyFromTheStart) {
  SingletonRegistry::ResetAll();
  GameSwitches::isTestMode = true;
  EXPECT_TRUE(SystemNotify::Create().isVideoReady);
  Send("NotifyVideoReady", "0");
  EXPECT_FALSE(notify().isVideoReady);
}

}  // namespace
}  // namespace fh::game
