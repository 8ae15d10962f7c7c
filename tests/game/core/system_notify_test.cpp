#include "game/core/system_notify.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "failing_host.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/ui_store.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/recording_host.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using TestHost = test_support::FailingHost;

using Strings = std::vector<std::string>;

// The receiver on a game core with the repository's templates and a world of its own: what a message gives is
// read from the game itself (the panels it opened, the gems, the day's video counts, the game clock). The
// panels that give a video's reward themselves (the end-of-level, lives, farm and gem chest panels) are not
// open here, so those rewards give nothing; tests/game/wiring gives them with their panels open.
class SystemNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallContext({.prefs = &prefs, .clock = &clock, .random = &random, .host = &host, .assets = &assets});
    TimeManager::CreatTimeManager();
    (void)DataManager::Instance();  // the first-run amounts are in before anything is counted
    notify().SetGameSceneReady(true);
    Changes();
  }
  void TearDown() override {
    GameSwitches::ResetAll();
    SingletonRegistry::ResetAll();
    DataUtil::ResetForTests();
    engine::UninstallContext();
  }

  static SystemNotify& notify() { return SystemNotify::Instance(); }
  static void Send(std::string method, std::string text = {}) {
    DeliverHostMessage({std::move(method), std::move(text)});
  }

  struct State {
    std::vector<UIPanelType> panels;
    int gems = 0;
    int retryVideos = 0;
    int giftVideos = 0;
    platform::Ticks clock = 0;
  };
  State Now() const {
    State s;
    if (UIManager::Exists()) s.panels = UIManager::Instance().OpenPanels();
    s.gems = prefs.GetInt("gems_count", 0);
    s.retryVideos = UIPlay::GetTodayFreeBoosterVideoTimes();
    s.giftVideos = VideoGiftItem::VideoWatchTimesToday();
    s.clock = TimeManager::Exists() ? TimeManager::Instance().dateTime : 0;
    return s;
  }
  // What changed in the game since the last look, in a fixed order; the panels it opened are closed again.
  Strings Changes() {
    const State now = Now();
    Strings seen;
    for (std::size_t i = last.panels.size(); i < now.panels.size(); ++i)
      seen.push_back("open " + std::string(PanelTypeName(now.panels[i])));
    auto delta = [&seen](const char* what, long long before, long long after) {
      if (after != before) seen.push_back(std::string(what) + " " + std::to_string(after - before));
    };
    delta("gems", last.gems, now.gems);
    delta("retry videos", last.retryVideos, now.retryVideos);
    delta("gift videos", last.giftVideos, now.giftVideos);
    delta("clock", last.clock / platform::kTicksPerSecond, now.clock / platform::kTicksPerSecond);
    if (UIManager::Exists()) {
      UIManager& ui = UIManager::Instance();
      for (int i = 0; i < 20 && !ui.OpenPanels().empty(); ++i)
        ui.GetPanel(ui.OpenPanels().back())->OnCloseAnimationFinshied();
    }
    last = Now();
    return seen;
  }
  static std::string Gems(int n) { return "gems " + std::to_string(n); }

  platform::MemoryPreferenceStore prefs;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  TestHost host;
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::Random random{7};
  engine::World world;
  State last;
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
  struct Case {
    VideoResquet reason;
    Strings changes;
  };
  const Case cases[] = {
      // Given by their panels, none of which is open: nothing changes.
      {VideoResquet::win_double, {}},
      {VideoResquet::failed_get_points, {}},
      {VideoResquet::get_one_life, {}},
      {VideoResquet::double_idle_cash, {}},
      {VideoResquet::double_output_by_rain, {}},
      {VideoResquet::more_gems_chest, {}},
      // No board is in play: no moves and no cards.
      {VideoResquet::add_three_cards, {}},
      {VideoResquet::watch_add_3cards, {}},
      {VideoResquet::retry_add_booster, {"open UIRetryBooster", "retry videos 1"}},
      {VideoResquet::free_gems, {"open UIVideoBonus", Gems(SystemNotify::kFreeGemsReward), "gift videos 1"}},
      {static_cast<VideoResquet>(42), {}},
  };
  for (const Case& c : cases) {
    const std::string name = VideoResquetName(c.reason);
    SCOPED_TRACE(name);
    host.commands.clear();
    host.statistics.clear();
    notify().videoBonusType = c.reason;
    Send("NotifyVideoWatched", "ignored");
    EXPECT_EQ(Changes(), c.changes);
    EXPECT_EQ(host.statistics, Strings{"video_watched_type_" + name});
    EXPECT_EQ(notify().videoBonusType, c.reason) << "the reward leaves the reason in place";
  }
}

TEST_F(SystemNotifyTest, AnswerBeforeAnyRequestActsOnWinDoubleAndRepeats) {
  Send("NotifyVideoWatched");  // no end-of-level panel is open: only the report goes out
  EXPECT_EQ(host.statistics, Strings{"video_watched_type_win_double"});
  EXPECT_TRUE(Changes().empty());
  // With that panel open the answer doubles its points (tests/game/wiring); any reward repeats with its answer.
  notify().videoBonusType = VideoResquet::free_gems;
  Send("NotifyVideoWatched");
  Send("NotifyVideoWatched");
  EXPECT_EQ(Changes(), (Strings{"open UIVideoBonus", Gems(2 * SystemNotify::kFreeGemsReward), "gift videos 2"}));
}

TEST_F(SystemNotifyTest, EachPurchaseReachesItsGrantAndTurnsAdsOff) {
  PiggyBankModel::Instance().SetCurrentGems(300);
  const auto& bees = BeePack::itemCouns;
  struct Case {
    const char* text;
    Strings changes;
  };
  const Case cases[] = {
      {"1", {"open UIPurchaseSuccessful", Gems(UIStore::GemsCount[0])}},
      {"11", {"open UIPurchaseSuccessful", Gems(UIStore::GemsCount[10])}},
      {"16", {"open UIPurchaseSuccessful", Gems(UIStore::GemsCount[15])}},
      {"12", {"open UISuccessful", Gems(300)}},  // the piggy bank's gems
      {"13", {"open UISuccessful", Gems(bees[0][0])}},
      {"14", {"open UISuccessful", Gems(bees[1][0])}},
      {"15", {"open UISuccessful", Gems(bees[2][0])}},
      {"0", {}},
      {"17", {}},
      {"-3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    prefs.DeleteKey("no_ads");
    Send("NotifyItemBought", c.text);
    EXPECT_EQ(Changes(), c.changes);
    EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);
  }
  EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 0) << "the piggy bank was emptied into the wallet";
  for (const char* bad : {"", "abc", "12x", "1.5", "2147483648", "+-1"}) {
    SCOPED_TRACE(bad);
    prefs.DeleteKey("no_ads");
    Send("NotifyItemBought", bad);
    EXPECT_TRUE(Changes().empty());
    EXPECT_FALSE(prefs.HasKey("no_ads"));
  }
}

TEST_F(SystemNotifyTest, ResumeMovesTheGameClockOnlyAfterLongAbsences) {
  Strings seen;
  for (const char* text : {"60", "0", "-500", "soon", "", "61", "86400"}) {
    Send("NotifyOnResume", text);
    for (const std::string& change : Changes()) seen.push_back(change);
  }
  EXPECT_EQ(seen, (Strings{"clock 61", "clock 86400"}));

  // Before the game clock stands there is nothing to move, and none is made for it.
  SingletonRegistry::ResetAll();
  Send("NotifyOnResume", "120");
  EXPECT_FALSE(TimeManager::Exists());
}

TEST_F(SystemNotifyTest, UnknownAndInertMessagesChangeNothing) {
  for (const char* method :
       {"NotifyShareCompleted", "NotifyOfferwallCoinsGot", "NotifySomethingNew", "", "notifyitembought"})
    Send(method, "12");
  EXPECT_TRUE(Changes().empty());
  EXPECT_TRUE(host.statistics.empty());
  EXPECT_FALSE(prefs.HasKey("no_ads"));
  EXPECT_EQ(notify().HeldCount(), 0u);
}

TEST_F(SystemNotifyTest, RewardsAndPurchasesWaitForTheGameSceneInTheirOrder) {
  notify().SetGameSceneReady(false);
  notify().videoBonusType = VideoResquet::retry_add_booster;
  host.Deliver({"NotifyItemBought", "3"});
  host.Deliver({"NotifyVideoReady", "1"});
  host.Deliver({"NotifyVideoWatched"});
  host.Deliver({"NotifyOnResume", "120"});
  host.Deliver({"NotifyItemBought", "14"});
  while (auto message = host.PollMessage()) DeliverHostMessage(*message);

  EXPECT_TRUE(notify().isVideoReady);
  EXPECT_EQ(Changes(), Strings{"clock 120"});
  EXPECT_EQ(notify().HeldCount(), 3u);
  EXPECT_FALSE(prefs.HasKey("no_ads"));

  // In their order: the panels of each grant open over the one before, and the store lists every request.
  notify().SetGameSceneReady(true);
  EXPECT_EQ(Changes(), (Strings{"open UIPurchaseSuccessful", "open UIRetryBooster", "open UISuccessful",
                                Gems(UIStore::GemsCount[2] + BeePack::itemCouns[1][0]), "retry videos 1"}));
  EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);
  EXPECT_EQ(notify().HeldCount(), 0u);

  // A grant that itself brings another answer sees it run after the ones already waiting.
  notify().SetGameSceneReady(false);
  Send("NotifyItemBought", "1");
  Send("NotifyItemBought", "2");
  EXPECT_EQ(notify().HeldCount(), 2u);
  std::vector<int> granted;  // the gems of each grant, in the order they came
  int gems = prefs.GetInt("gems_count", 0);
  const auto subscription = DataManager::Instance().actionGemsChange.Subscribe([&] {
    granted.push_back(prefs.GetInt("gems_count", 0) - std::exchange(gems, prefs.GetInt("gems_count", 0)));
    if (granted.size() == 1) Send("NotifyItemBought", "4");
  });
  notify().SetGameSceneReady(true);
  EXPECT_EQ(granted, (std::vector<int>{UIStore::GemsCount[0], UIStore::GemsCount[1], UIStore::GemsCount[3]}));
  EXPECT_EQ(notify().HeldCount(), 0u);
  Changes();

  // Leaving the game scene holds them again.
  notify().SetGameSceneReady(false);
  Send("NotifyItemBought", "2");
  EXPECT_TRUE(Changes().empty());
  notify().SetGameSceneReady(true);
  EXPECT_EQ(Changes(), (Strings{"open UIPurchaseSuccessful", Gems(UIStore::GemsCount[1])}));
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
  TimeManager::CreatTimeManager();
  Changes();
  EXPECT_EQ(notify().HeldCount(), 3u);
  notify().SetGameSceneReady(true);
  EXPECT_EQ(Changes(), (Strings{"open UIPurchaseSuccessful", "open UIVideoBonus", "open UISuccessful",
                                Gems(UIStore::GemsCount[5] + SystemNotify::kFreeGemsReward + BeePack::itemCouns[0][0]),
                                "gift videos 1"}));
  EXPECT_FALSE(prefs.HasKey("held_host_messages"));
  EXPECT_EQ(prefs.GetInt("no_ads", 0), 1);

  SingletonRegistry::ResetAll();
  TimeManager::CreatTimeManager();
  Changes();
  notify().SetGameSceneReady(true);
  EXPECT_TRUE(Changes().empty());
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
