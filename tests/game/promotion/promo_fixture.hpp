// A game scene with the promotions in it, the real HTTP client and a loopback promotion server whose feeds
// and pictures each test sets, a data folder of its own, and a launch that can be repeated on the same data.
#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/settings.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/big_ad.hpp"
#include "game/promotion/bottom_ads.hpp"
#include "game/promotion/promo_fetch.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/curl_http.hpp"
#include "platform/image_decode.hpp"
#include "platform/later_writes.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/recording_host.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

// A promotion server on the loopback address: path -> reply body, set while it runs.
class PromoServer {
 public:
  PromoServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      std::string body;
      {
        std::lock_guard lock(mutex_);
        auto it = replies_.find(req.path);
        if (it == replies_.end()) {
          res.status = 404;
          return;
        }
        body = it->second;
      }
      if (body == "<slow>") {
        for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        body = "late";
      }
      res.set_content(body, "application/octet-stream");
    });
    port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromoServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  void Set(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(body);
  }
  [[nodiscard]] std::string Url(const std::string& path = {}) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  int port = 0;
  std::atomic<int> hits{0};

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, std::string> replies_;
  std::atomic<bool> stopping_{false};
};

// A picture of one colour as PNG bytes.
inline std::string PngOf(std::uint32_t argb, int side = 24) {
  platform::Image image;
  image.width = image.height = side;
  image.pixels.assign(static_cast<std::size_t>(side * side), argb);
  return *platform::EncodePng(image);
}

class PromoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir =
        std::filesystem::temp_directory_path() / ("fh_promo_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir / "data");
    CurrentSettings() = Settings{};
    CurrentSettings().requestTimeoutSeconds = 1.0;
    promo::CurrentFeedSettings() = promo::FeedSettings{};
    promo::CurrentFeedSettings().projId = "own-game-7";  // never part of a loopback address
  }
  void TearDown() override {
    Shutdown();
    CurrentSettings() = Settings{};
    promo::CurrentFeedSettings() = promo::FeedSettings{};
    platform::FinishLaterWrites();  // the kept pictures land before their folder goes
    std::filesystem::remove_all(dataDir);
  }

  // Starts the game scene on the kept data: the shell, then the promotions as the scene root's wake makes them.
  void Launch(int openLevels) {
    Shutdown();
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.assets = &assets;
    ctx.random = &random;
    ctx.http = &http;
    ctx.host = &host;
    ctx.dataDir = (dataDir / "data").string();
    engine::InstallContext(ctx);
    LevelDataManager::Instance().SetOpenLevelsCount(openLevels);
    StartAd::canShowAd = true;
    world.emplace();
    BottomViewsManager::Ensure(world->SceneRoot());
    AdManager::Create();
    Run(0.02f);
  }
  void Shutdown() {
    if (!world) return;
    world.reset();
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
  }

  // Frames of the loop: the HTTP client moves along, then the world steps. Real time passes a little too, so
  // the loopback server gets its turn. A picture being decoded on the worker is waited for before the next
  // frame: the game clock here runs far faster than real time, and on a busy machine the worker would otherwise
  // fall many game seconds behind and make the outcome depend on the machine's load.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
      http.Poll();
      world->Step(kFrame);
      platform::FinishLaterWork();
      if (http.InFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  // Runs frames until the condition holds, for at most `seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 20.0f) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      if (done()) return true;
      Run(kFrame);
    }
    return done();
  }

  AdManager& Manager() { return *AdManager::Instance(); }
  std::vector<std::string> DataFiles() const {
    platform::FinishLaterWrites();  // pictures are kept off the frame
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dataDir / "data"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  std::filesystem::path dataDir;
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::Random random{7};
  platform::CurlHttp http;
  platform::RecordingHost host;
  std::optional<engine::World> world;
};

}  // namespace fh::game
