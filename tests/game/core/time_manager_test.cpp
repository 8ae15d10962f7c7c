/*
 * Drives the game clock, the configuration fetch that corrects it and the remote tuning values.
 * TimeManager starts from the device time, sends a request when it is created and then moves only
 * through Update and NotifyOnResume. A readable reply sets the clock to server time plus a stored
 * offset, raises an event and then applies the tuning lists; a bad one starts a sixty-second wait
 * in game time. Most tests answer requests by hand through a scripted client, and the last but one
 * of the groups checks saved farm times. The final test runs the same path over a real loopback
 * server.
 */
#include "game/core/time_manager.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/context.hpp"
#include "game/core/stored_value.hpp"
#include "platform/curl_http.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using platform::kTicksPerSecond;
using platform::Ticks;
using platform::TicksFromCivil;

// Requests that the test answers by hand.
class ScriptedHttp : public platform::Http {
 public:
  // The test and the fetch share this object. Nothing happens on Answer itself; the fetch notices
  // the finished call during the next Update.
  struct Call : platform::HttpCall {
    [[nodiscard]] bool Done() const override { return done; }
    [[nodiscard]] const platform::HttpResult& Result() const override { return result; }
    void Answer(bool ok, std::string body) {
      result.ok = ok;
      result.body = std::move(body);
      done = true;
    }
    bool done = false;
    platform::HttpResult result;
  };
  // Every request is kept in order, so calls.back() is the one the newest attempt is waiting for.
  std::shared_ptr<platform::HttpCall> Get(const platform::HttpRequest& request) override {
    urls.push_back(request.url);
    calls.push_back(std::make_shared<Call>());
    return calls.back();
  }
  void Poll() override {}
  std::vector<std::string> urls;
  std::vector<std::shared_ptr<Call>> calls;
};

// A tick is 100 nanoseconds, so 3,000,000 of them are 0.3 s. The device reads 09:00:00.3 and the
// server 08:58:00, which makes the expected offset 120.3 s.
const Ticks kDevice = TicksFromCivil(2027, 1, 4, 9, 0, 0) + 3'000'000;  // 0.3 s past the second
const Ticks kServer = TicksFromCivil(2027, 1, 4, 8, 58, 0);             // 120.3 s behind the device
// Stars separate the sections and hashes the fields. After the time come three lives prices, the
// rating levels, and then the piggy capacity 900, the purchase threshold 450 and the opening
// levels 3, 7 and 12.
const std::string kReply = "2027-01-04 08:58:00*lives#11#22#33*rate#4#8*piggy#900#450#3#7#12";

class TimeManagerTest : public ::testing::Test {
 protected:
  // The context and settings must be in place before the first Instance call, because creating the
  // TimeManager reads the clock and sends the first request.
  TimeManagerTest() : clock(kDevice) {
    engine::Context context;
    context.prefs = &prefs;
    context.clock = &clock;
    context.http = &http;
    engine::InstallContext(context);
    CurrentSettings() = Settings{};
    CurrentSettings().configServer = "http://127.0.0.1:9";
    TimeManager::log = [this](std::string_view line) { logLines.emplace_back(line); };
  }
  // The singletons are dropped while the context is still there. The log hook captures this
  // fixture and must not outlive it.
  ~TimeManagerTest() override {
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
    CurrentSettings() = Settings{};
    TimeManager::log = nullptr;
  }
  // A new launch on the same data.
  TimeManager& Relaunch() {
    // Only the singletons are rebuilt. The store, clock and HTTP client stay, so the new
    // TimeManager sees the saved offset and adds a fresh request to calls.
    SingletonRegistry::ResetAll();
    return TimeManager::Instance();
  }

  platform::MemoryPreferenceStore prefs;
  platform::VirtualClock clock;
  ScriptedHttp http;
  std::vector<std::string> logLines;
};

TEST_F(TimeManagerTest, ClockRunsOnFrameTimeAloneAndTicksOncePerFrame) {
  TimeManager::CreatTimeManager();
  TimeManager::CreatTimeManager();
  TimeManager& tm = TimeManager::Instance();
  EXPECT_EQ(http.calls.size(), 1u);  // one object, one fetch
  EXPECT_EQ(http.urls[0], "http://127.0.0.1:9/game_config/get_config.php?package=1");
  EXPECT_EQ(tm.dateTime, kDevice);
  EXPECT_FALSE(tm.isNetworkTimeReady);

  std::string order;
  tm.SetTickListener(TickListener::DailyLoginFarm, [&] { order += "F"; });
  tm.SetTickListener(TickListener::Lives, [&] { order += "L"; });
  tm.SetTickListener(TickListener::Jackpot, [&] { order += "J"; });
  tm.SetTickListener(TickListener::WinMovesWheel, [&] { order += "M"; });
  tm.SetTickListener(TickListener::DailyBoosterWheel, [&] { order += "B"; });

  // 59 frames of 1/60 s make about 0.983 s, just short of a tick. The 1/30 s frame below brings
  // the sum to about 1.017 s and crosses the first whole second.
  for (int frame = 0; frame < 59; ++frame) tm.Update(1.0f / 60.0f);
  EXPECT_EQ(order, "");
  clock.Set(kDevice + 3600 * kTicksPerSecond);  // the device clock moves; the game clock does not follow
  tm.Update(1.0f / 30.0f);
  // Listeners run in a fixed order, not in the order F, L, J, M, B in which they were set above.
  EXPECT_EQ(order, "LBMJF");
  tm.Update(2.5f);  // one long frame: the clock moves by all of it, the tick comes once
  EXPECT_EQ(order, "LBMJFLBMJF");
  EXPECT_NEAR(static_cast<double>(tm.dateTime - kDevice) / kTicksPerSecond, 59.0 / 60 + 1.0 / 30 + 2.5, 1e-5);
  // The sum is now about 3.517 s, so lastSeconds jumps from 1 to 3 while the listeners ran only
  // once for that frame.
  EXPECT_EQ(tm.lastSeconds, 3);

  // Away: 60 seconds leave the clock, 61 move it; neither adds a tick.
  const Ticks before = tm.dateTime;
  // The limit is exclusive: exactly 60 seconds away are ignored, and from 61 on the whole absence
  // is added, not just the part above the limit.
  tm.NotifyOnResume(60);
  EXPECT_EQ(tm.dateTime, before);
  tm.NotifyOnResume(61);
  EXPECT_EQ(tm.dateTime, before + 61 * kTicksPerSecond);
  EXPECT_EQ(order.size(), 10u);

  // A long session keeps counting whole seconds exactly.
  for (int frame = 0; frame < 60 * 60 * 30; ++frame) tm.Update(1.0f / 60.0f);
  EXPECT_NEAR(tm.startTime, 59.0 / 60 + 1.0 / 30 + 2.5 + 1800.0, 1e-3);
}

// The offset is device time minus server time, measured at the first success and stored as text in
// seconds. Later launches add the stored value to the server's time, so changing the device clock
// afterwards gains nothing.
TEST_F(TimeManagerTest, FirstSuccessMeasuresTheOffsetOnce) {
  TimeManager& tm = TimeManager::Instance();
  int raised = 0;
  tm.notifyNetworkTimeGot.Add([&] {
    ++raised;
    EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 500);  // subscribers run before the tuning is applied
  });
  http.calls[0]->Answer(true, kReply);
  tm.Update(0.0f);
  EXPECT_TRUE(tm.isNetworkTimeReady);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(prefs.GetString("phone_net_time_delta", ""), "120.3");
  // 08:58:00 from the server plus 120.3 s gives 09:00:00.3 again.
  EXPECT_EQ(tm.dateTime, kDevice);  // at the first success the clock equals the device's time
  EXPECT_EQ(logLines, std::vector<std::string>{"PhoneTimeNetTimeDelta = 120.3"});
  const RemoteTuning& tuning = RemoteTuning::Instance();
  EXPECT_EQ(tuning.livesPrices, (std::array<int, 3>{11, 22, 33}));
  EXPECT_EQ(tuning.ratePopUpLevels, (std::vector<int>{4, 8}));
  EXPECT_EQ(tuning.piggyMaxGems, 900);
  EXPECT_EQ(tuning.piggyMinBuyGems, 450);
  EXPECT_EQ(tuning.piggyOpenLevels, (std::vector<int>{3, 7, 12}));
  tm.Update(120.0f);
  EXPECT_EQ(http.calls.size(), 1u);  // no more requests after a success

  // A later launch with the device clock two days ahead: server time plus the stored offset, and the built-in
  // tuning values until the reply is in.
  clock.Set(kDevice + 2 * 86400 * kTicksPerSecond);
  TimeManager& next = Relaunch();
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 500);
  EXPECT_EQ(next.dateTime, kDevice + 2 * 86400 * kTicksPerSecond);
  http.calls.back()->Answer(true, "2027-01-04 09:10:00*l*r*p");
  next.Update(0.0f);
  // 1,203,000,000 ticks are the stored 120.3 s, so the clock shows 09:12:00.3 and the two days
  // added on the device are gone.
  EXPECT_EQ(next.dateTime, TicksFromCivil(2027, 1, 4, 9, 10, 0) + 1'203'000'000);
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 500);  // lists without items leave the values

  // A stored offset of 0, or one that does not read as a number, is measured again.
  for (const char* stored : {"0", "twelve", "1e999"}) {
    prefs.SetString("phone_net_time_delta", stored);
    clock.Set(kServer + 5 * kTicksPerSecond);
    TimeManager& again = Relaunch();
    http.calls.back()->Answer(true, kReply);
    again.Update(0.0f);
    EXPECT_EQ(prefs.GetString("phone_net_time_delta", ""), "5") << stored;
  }
}

TEST_F(TimeManagerTest, FailedAndUnreadableRepliesAreRetriedEverySixtySeconds) {
  TimeManager& tm = TimeManager::Instance();
  int raised = 0;
  tm.notifyNetworkTimeGot.Add([&] { ++raised; });
  // The last text has the right shape but names 30 February, so the date check alone has to reject
  // it.
  const std::string unreadable[] = {"", "<html>oops</html>", "2024-02-30 10:00:00*x#1#2#3*y#1*z#1#2"};
  for (const std::string& body : unreadable) {
    http.calls.back()->Answer(true, body);
    tm.Update(0.0f);
    EXPECT_TRUE(tm.Fetch().Waiting());
    // 59.5 + 0.4 s stays under the sixty seconds, and the further 0.2 s passes them and sends
    // exactly one new request.
    tm.Update(59.5f);
    const std::size_t calls = http.calls.size();
    tm.Update(0.4f);
    EXPECT_EQ(http.calls.size(), calls);  // 59.9 s: still waiting
    tm.Update(0.2f);
    EXPECT_EQ(http.calls.size(), calls + 1);
  }
  http.calls.back()->Answer(false, "");  // transport failure
  tm.Update(0.0f);
  tm.Update(60.0f);
  // The first request, one retry after each of the three unreadable replies and one after the
  // transport failure make five.
  EXPECT_EQ(http.calls.size(), 5u);
  EXPECT_FALSE(tm.isNetworkTimeReady);
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(prefs.HasKey("phone_net_time_delta"));
  EXPECT_EQ(RemoteTuning::Instance().livesPrices, (std::array<int, 3>{99, 199, 299}));

  // A bad list keeps its defaults whole while the rest of the reply applies.
  http.calls.back()->Answer(true, "2027-01-04 08:58:00*l#1#2*r#5#x#7*p#800#300#5#oops");
  tm.Update(0.0f);
  EXPECT_TRUE(tm.isNetworkTimeReady);
  EXPECT_FALSE(tm.Fetch().Running());
  const RemoteTuning& tuning = RemoteTuning::Instance();
  EXPECT_EQ(tuning.livesPrices, (std::array<int, 3>{99, 199, 299}));
  EXPECT_EQ(tuning.ratePopUpLevels.size(), 10u);
  EXPECT_EQ(tuning.piggyMaxGems, 500);
  EXPECT_EQ(tuning.piggyOpenLevels.size(), 6u);

  tm.RenewNetworkTime();  // one more loop on request; every applied reply raises again
  http.calls.back()->Answer(true, kReply);
  tm.Update(0.0f);
  // The reply with the bad lists raised the event once and the renewed request raised it again.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 900);
}

// A time too far from the device's is handled like an unreadable reply: no offset, no tuning, no
// clock change, and another attempt after the wait.
TEST_F(TimeManagerTest, AnImplausibleServerTimeIsAFailedRequestAndNeverStoresAnOffset) {
  TimeManager& tm = TimeManager::Instance();
  // Years ahead, at the calendar's end, years behind, and before this version of the game existed.
  for (const char* time :
       {"2099-06-01 00:00:00", "9999-12-31 23:59:59", "2023-01-04 09:00:00", "2026-11-30 23:59:59"}) {
    // Read anew in each round, because the sixty-second Update at the end of the previous one
    // moved the clock.
    const Ticks before = tm.dateTime;
    http.calls.back()->Answer(true, std::string(time) + "*l#1#2#3*r#1*p#900#450");
    tm.Update(0.0f);
    EXPECT_TRUE(tm.Fetch().Waiting()) << time;
    EXPECT_FALSE(tm.isNetworkTimeReady) << time;
    EXPECT_FALSE(prefs.HasKey("phone_net_time_delta")) << time;
    EXPECT_EQ(tm.dateTime, before) << time;
    tm.Update(60.0f);  // asked again
  }
  EXPECT_EQ(RemoteTuning::Instance().livesPrices, (std::array<int, 3>{99, 199, 299}));

  // An offset stored by an earlier build from such a reply, or written over, is measured again.
  for (const char* stored : {"-2303391598", "922337203685", "-1e300"}) {
    prefs.SetString("phone_net_time_delta", stored);
    TimeManager& again = Relaunch();
    http.calls.back()->Answer(true, kReply);
    again.Update(0.0f);
    EXPECT_EQ(prefs.GetString("phone_net_time_delta", ""), "120.3") << stored;
    EXPECT_EQ(again.dateTime, kDevice) << stored;
  }
}

TEST_F(TimeManagerTest, HugeJumpsStopAtTheCalendarsEnd) {
  TimeManager& tm = TimeManager::Instance();
  // 500 jumps of 2,147,483,647 s are about 1.07e12 s, or 1.07e19 ticks, more than a signed 64-bit
  // value holds. The clock therefore has to stop at kMaxTicks on the way instead of adding on and
  // wrapping.
  for (int k = 0; k < 500; ++k) tm.NotifyOnResume(2147483647);
  EXPECT_EQ(tm.dateTime, kMaxTicks);
  tm.Update(1.0f);
  // Turning this many seconds into ticks would overflow by itself, so the amount must be limited
  // before it is multiplied.
  tm.NotifyOnResume(INT64_MAX);
  EXPECT_EQ(tm.dateTime, kMaxTicks);
  tm.SetLeftBuidingDeltaTime(0, 0);
  EXPECT_FLOAT_EQ(tm.GetLeftBuidingDeltaTime(0, 0), 0.0f);
}

// A readable number out of range is treated more finely than an unreadable list: the price -5
// falls back to 99 while 22 and 33 apply. The piggy capacity and threshold are judged as a pair,
// so -100 also discards 450.
TEST_F(TimeManagerTest, ARefusedConfigurationValueIsLoggedOnce) {
  TimeManager& tm = TimeManager::Instance();
  const std::string reply = "2027-01-04 08:58:00*l#-5#22#33*r#4#8*p#-100#450";
  http.calls.back()->Answer(true, reply);
  tm.Update(0.0f);
  EXPECT_EQ(RemoteTuning::Instance().livesPrices, (std::array<int, 3>{99, 22, 33}));
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 500);
  tm.RenewNetworkTime();
  http.calls.back()->Answer(true, reply);
  tm.Update(0.0f);
  std::vector<std::string> refusals;
  // The same reply was applied twice, so one line per refused value shows that repeats stay
  // silent. The filter leaves out other messages, such as the measured offset.
  for (const std::string& line : logLines)
    if (line.starts_with("configuration value out of range")) refusals.push_back(line);
  EXPECT_EQ(refusals,
            (std::vector<std::string>{
                "configuration value out of range, built-in value kept: lives price 1#-5",
                "configuration value out of range, built-in value kept: piggy capacity and threshold#-100#450",
            }));
}

TEST_F(TimeManagerTest, BuiltInResponderWithoutAServer) {
  // Cleared before the first Instance call, since creation already starts the fetch.
  CurrentSettings().configServer.clear();
  TimeManager& tm = TimeManager::Instance();
  EXPECT_TRUE(http.calls.empty());
  tm.Update(1.0f / 60.0f);
  EXPECT_TRUE(http.calls.empty());  // no connection at all
  EXPECT_TRUE(tm.isNetworkTimeReady);
  // The built-in reply carries whole seconds, 09:00:00, against 09:00:00.3 on the device.
  EXPECT_EQ(prefs.GetString("phone_net_time_delta", ""), "0.3");  // the device's fraction of a second
  EXPECT_EQ(tm.dateTime, kDevice);
  EXPECT_EQ(RemoteTuning::Instance().ratePopUpLevels.size(), 10u);
}

// Farm times are saved as tick counts in text. A missing or malformed building record reads as 0
// seconds away, while the daily timer uses -1 for no valid start and 0 for a day that has run out.
TEST_F(TimeManagerTest, FarmTimeRecords) {
  TimeManager& tm = TimeManager::Instance();
  EXPECT_EQ(tm.GetLeftBuidingDeltaTime(0, 0), 0.0f);
  EXPECT_EQ(tm.GetDailyTime(), -1.0f);
  tm.SetLeftBuidingDeltaTime(0, 0);
  EXPECT_EQ(prefs.GetString("left_buiding_time_0_0", ""), std::to_string(kDevice));
  tm.Update(90.0f);
  EXPECT_FLOAT_EQ(tm.GetLeftBuidingDeltaTime(0, 0), 90.0f);
  tm.NotifyOnResume(30 * 86400);
  EXPECT_FLOAT_EQ(tm.GetLeftBuidingDeltaTime(0, 0), 604800.0f);  // at most seven days

  // While the application is paused, a save is ignored and no key appears.
  tm.OnApplicationPause(true);
  tm.SetLeftBuidingDeltaTime(1, 2);
  EXPECT_FALSE(prefs.HasKey("left_buiding_time_1_2"));
  tm.OnApplicationPause(false);

  prefs.SetString("dailyStartTime", std::to_string(tm.dateTime - 3600 * kTicksPerSecond));
  // The daily timer counts down from 86,400 s: an hour after the start 82,800 are left, and after
  // 90,000 s the result stops at 0. A start in the future gives -1.
  EXPECT_FLOAT_EQ(tm.GetDailyTime(), 82800.0f);
  prefs.SetString("dailyStartTime", std::to_string(tm.dateTime - 90000 * kTicksPerSecond));
  EXPECT_EQ(tm.GetDailyTime(), 0.0f);
  prefs.SetString("dailyStartTime", std::to_string(tm.dateTime + kTicksPerSecond));
  EXPECT_EQ(tm.GetDailyTime(), -1.0f);
  // The whole text must be a decimal number that fits: a trailing word, an empty text, a hex
  // prefix and a value beyond 64 bits are all refused.
  for (const char* malformed : {"12abc", "", "0x10", "99999999999999999999999"}) {
    prefs.SetString("dailyStartTime", malformed);
    prefs.SetString("left_buiding_time_0_0", malformed);
    EXPECT_EQ(tm.GetDailyTime(), -1.0f) << malformed;
    EXPECT_EQ(tm.GetLeftBuidingDeltaTime(0, 0), 0.0f) << malformed;
  }
}

// The real path: the configuration server on the loopback address, reached through the polled HTTP client.
TEST_F(TimeManagerTest, LoopbackServerDownSlowOversizedGarbageThenGood) {
  // Atomic because the handler runs on the server's side while the test thread changes the mode
  // and reads the count.
  std::atomic<int> mode{0};
  std::atomic<bool> stopping{false};
  std::atomic<int> served{0};
  httplib::Server server;
  server.Get("/game_config/get_config.php", [&](const httplib::Request& req, httplib::Response& res) {
    ++served;
    EXPECT_EQ(req.get_param_value("package"), "42");
    switch (mode.load()) {
      case 0:  // slow
        // Up to 1.5 s, well over the 0.3 s request timeout set below. The stopping flag lets a
        // handler still asleep finish early at shutdown.
        for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content(kReply, "text/plain");
        break;
      case 1:  // oversized
        // The start of this body is a valid reply, so only the size limit can make the attempt
        // fail.
        res.set_content(kReply + std::string(RemoteConfigFetch::kMaxReplyBytes, ' '), "text/plain");
        break;
      case 2:  // garbage
        // The explicit length of 17 keeps the bytes after the embedded zeros, where a plain
        // literal would end.
        res.set_content(std::string("\x89PNG\r\n\x1a\n\0\0garbage", 17), "application/octet-stream");
        break;
      default:
        res.set_content(kReply, "text/plain");
    }
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  auto curl = std::make_unique<platform::CurlHttp>();
  // A copy of the current context with only the HTTP client exchanged; it must be installed before
  // the TimeManager is created.
  engine::Context context = engine::Ctx();
  context.http = curl.get();
  engine::InstallContext(context);
  CurrentSettings().configPackage = "42";
  CurrentSettings().requestTimeoutSeconds = 0.3;

  // Down first: a port where nothing listens (bound, read and let go).
  {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the system for a free one; getsockname then reads which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    CurrentSettings().configServer = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  }
  TimeManager& tm = TimeManager::Instance();
  // Polling moves the transfer and Update lets the fetch see the result. The loop ends as soon as
  // the wait begins, so hardly any of the sixty seconds is used up, and the five-second limit
  // turns a hang into a failed check.
  auto runUntilWaiting = [&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (tm.Fetch().Running() && !tm.Fetch().Waiting() && std::chrono::steady_clock::now() < end) {
      curl->Poll();
      tm.Update(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  runUntilWaiting();
  EXPECT_TRUE(tm.Fetch().Waiting());
  EXPECT_FALSE(tm.isNetworkTimeReady);

  // Changed during the wait; the next attempt builds its request from the current settings.
  CurrentSettings().configServer = "http://127.0.0.1:" + std::to_string(port);
  for (int m = 0; m < 3; ++m) {
    mode = m;
    tm.Update(60.0f);  // the wait is over: the next attempt goes out
    runUntilWaiting();
    EXPECT_TRUE(tm.Fetch().Waiting()) << "mode " << m;
    EXPECT_FALSE(tm.isNetworkTimeReady) << "mode " << m;
  }
  EXPECT_EQ(served.load(), 3);
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 500);

  mode = 3;
  tm.Update(60.0f);
  runUntilWaiting();
  EXPECT_FALSE(tm.Fetch().Running());
  EXPECT_TRUE(tm.isNetworkTimeReady);
  // One attempt against the closed port, three bad replies and the good one. The server itself saw
  // only the last four.
  EXPECT_EQ(tm.Fetch().Attempts(), 5);
  EXPECT_EQ(RemoteTuning::Instance().piggyMaxGems, 900);

  // Closing the client first ends its kept-alive connections, so the server stops at once.
  SingletonRegistry::ResetAll();
  // The fixture's own client goes back into the context before curl is destroyed, so the context
  // never points at a dead client.
  context.http = &http;
  engine::InstallContext(context);
  curl.reset();
  stopping = true;
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace fh::game
