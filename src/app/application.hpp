// Puts the platform and the game together: services in, one frame at a time, torn down cleanly.
// The game binary and the driver both run the game through this class.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "engine/template.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "platform/clock.hpp"
#include "platform/host.hpp"
#include "platform/http.hpp"
#include "platform/instance_lock.hpp"
#include "platform/preference_store.hpp"
#include "platform/random.hpp"
#include "platform/sqlite_preference_store.hpp"
#include "platform/window.hpp"

namespace fh::app {

struct Options {
  std::string dataDir;                // empty: the standard folder
  std::optional<std::uint64_t> seed;  // nothing: from the clock
  int width = 1280;
  int height = 720;
  std::optional<std::filesystem::path> assets;
  std::string configServer;
  std::string promotionServer;
  std::string configPackage;  // empty: the built-in number
  std::string locale;         // empty: from the environment
  bool silent = false;        // no audio device at all (the driver)
};

// Why a data folder cannot be used, or nothing when it can. A name that begins with '-' is an option that was
// mistyped or left without its value ("--data-dir --help"): the game would make a folder of that name wherever
// it was started, so it is refused, and a folder that really is named so is written "./-name".
[[nodiscard]] std::optional<std::string> DataDirProblem(std::string_view dataDir);

class Application {
 public:
  Application(Options options, std::unique_ptr<platform::Window> window, std::unique_ptr<platform::DeviceClock> clock,
              std::unique_ptr<platform::Host> host);
  ~Application();

  // Opens the data folder and the store and boots the game; an error text when it cannot.
  [[nodiscard]] std::optional<std::string> Start();
  // Tears the game down and boots it again on the same data.
  [[nodiscard]] std::optional<std::string> Restart();
  void Stop();

  // One frame of dt seconds; draws only when the window shows (or `draw` asks for it).
  void Frame(float dt, bool draw);
  // Real-time loop for the game binary; returns when the player leaves.
  void Run();

  void Background(double seconds);  // the application was away this long

  [[nodiscard]] engine::World& GetWorld() { return *world_; }
  [[nodiscard]] engine::Stage& GetStage() { return *stage_; }
  [[nodiscard]] platform::Window& GetWindow() { return *window_; }
  [[nodiscard]] platform::PreferenceStore& Prefs() { return *prefs_; }
  [[nodiscard]] platform::Host& GetHost() { return *host_; }
  [[nodiscard]] platform::DeviceClock& Clock() { return *clock_; }
  [[nodiscard]] bool Running() const { return running_; }
  // Whether this game holds its data folder's lock (from its first start on, across restarts).
  [[nodiscard]] bool HoldsLock() const { return lock_ != nullptr; }
  // Something the player should be told at start (a damaged save kept aside); empty when all is well.
  [[nodiscard]] const std::string& StartNotice() const { return startNotice_; }
  void SetLocale(std::string locale) { options_.locale = std::move(locale); }

 private:
  void HandleEvent(const platform::Event& e);

  Options options_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::DeviceClock> clock_;
  std::unique_ptr<platform::Host> host_;
  std::unique_ptr<platform::InstanceLock> lock_;
  std::unique_ptr<platform::SqlitePreferenceStore> prefs_;
  std::unique_ptr<platform::Http> http_;
  std::unique_ptr<platform::Random> random_;
  std::unique_ptr<engine::Assets> assets_;
  std::unique_ptr<engine::Templates> templates_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<engine::TextureCache> textures_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Stage> stage_;
  std::string dataDir_;
  std::string startNotice_;
  std::string lastCommitError_;
  bool running_ = false;
  bool quit_ = false;
  bool firstFrameOver_ = false;
};

}  // namespace fh::app
