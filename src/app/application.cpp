#include "app/application.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/art_library.hpp"
#include "engine/context.hpp"
#include "game/core/game_boot.hpp"
#include "platform/curl_http.hpp"
#include "platform/files.hpp"
#include "platform/heap.hpp"
#include "platform/later_writes.hpp"
#include "platform/sdl_audio.hpp"
#include "platform/sqlite_preference_store.hpp"

namespace fh::app {
namespace {

std::string EnvironmentLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") return v;
  }
  return "en_US";
}

}  // namespace

std::optional<std::string> DataDirProblem(std::string_view dataDir) {
  if (dataDir.empty() || dataDir.front() != '-') return std::nullopt;
  return "the data folder \"" + std::string(dataDir) + "\" begins with '-' like an option; write ./" +
         std::string(dataDir) + " for a folder of that name";
}

Application::Application(Options options, std::unique_ptr<platform::Window> window,
                         std::unique_ptr<platform::DeviceClock> clock, std::unique_ptr<platform::Host> host)
    : options_(std::move(options)), window_(std::move(window)), clock_(std::move(clock)), host_(std::move(host)) {
  platform::ReturnLargeBuffersToSystem();
}

Application::~Application() { Stop(); }

std::optional<std::string> Application::Start() {
  // Nothing is written before the options are known to be sound.
  if (auto problem = DataDirProblem(options_.dataDir)) return *problem;
  dataDir_ = platform::ResolveDataDir(options_.dataDir);
  // A write beyond a file-size limit must fail like a write to a full disk, to be reported and tried again,
  // rather than end the process by its signal.
  std::signal(SIGXFSZ, SIG_IGN);
  if (auto err = platform::CheckWritableDir(dataDir_)) return *err;
  if (!lock_) {
    std::string err;
    lock_ = platform::InstanceLock::Acquire(dataDir_, err);
    if (!lock_) return err;
  }
  std::string err;
  auto store = platform::SqlitePreferenceStore::Open(dataDir_ + "/preferences.db", err);
  if (!store) return err;
  startNotice_.clear();
  if (const auto& aside = store->DamagedStoreSetAside()) {
    startNotice_ = "The saved game could not be read, so a new one has begun. The old one is kept as " + *aside + ".";
    std::fprintf(stderr, "fernhollow: %s\n", startNotice_.c_str());
  }
  prefs_ = std::move(store);
  lastCommitError_.clear();
  host_->SetSaveProblem({});
  http_ = std::make_unique<platform::CurlHttp>();
  const std::uint64_t seed = options_.seed ? *options_.seed : static_cast<std::uint64_t>(clock_->Now());
  random_ = std::make_unique<platform::Random>(seed);
  assets_ = std::make_unique<engine::Assets>(engine::Assets::Standard(options_.assets));
  if (!audio_) {  // the device stays open across a restart
    audio_ = options_.silent ? std::make_unique<platform::SilentAudio>(engine::ReaderOf(*assets_))
                             : engine::OpenAudio(*assets_);
  }
  templates_ = std::make_unique<engine::Templates>(*assets_);
  textures_ = std::make_unique<engine::TextureCache>(&window_->GetRenderer());
  world_ = std::make_unique<engine::World>();
  stage_ = std::make_unique<engine::Stage>(*world_, *textures_);
  stage_->SetPixelSize(window_->GetRenderer().Width(), window_->GetRenderer().Height());
  stage_->onTextInputWanted = [this](bool wanted) {
    if (wanted) {
      window_->StartTextInput();
    } else {
      window_->StopTextInput();
    }
  };

  engine::Context ctx;
  ctx.prefs = prefs_.get();
  ctx.clock = clock_.get();
  ctx.random = random_.get();
  ctx.http = http_.get();
  ctx.host = host_.get();
  ctx.assets = assets_.get();
  ctx.templates = templates_.get();
  ctx.audio = audio_.get();
  ctx.locale = options_.locale.empty() ? EnvironmentLocale() : options_.locale;
  ctx.dataDir = dataDir_;
  ctx.cacheDir = platform::ResolveCacheDir(options_.dataDir);
  engine::InstallContext(ctx);
  // The worker reads the first frame's drawings back from the cache while the game boots.
  engine::ArtLibrary::Current().ReadAheadFirstFrame();
  firstFrameOver_ = false;

  game::Settings settings;
  settings.configServer = options_.configServer;
  settings.promotionServer = options_.promotionServer;
  if (!options_.configPackage.empty()) settings.configPackage = options_.configPackage;
  if (auto bootError = game::Boot(settings)) {
    Stop();
    return bootError;
  }
  running_ = true;
  return std::nullopt;
}

void Application::Stop() {
  if (!world_) return;
  // The scenes go first, while every model they may touch on the way out still stands; then the models.
  stage_.reset();
  world_.reset();
  game::Shutdown();
  textures_.reset();
  templates_.reset();
  if (prefs_) prefs_->Commit();
  platform::FinishLaterWrites();  // a game that stops has its files on disk
  engine::UninstallContext();
  http_.reset();
  prefs_.reset();
  running_ = false;
}

std::optional<std::string> Application::Restart() {
  Stop();
  return Start();
}

void Application::HandleEvent(const platform::Event& e) {
  using K = platform::Event::Kind;
  switch (e.kind) {
    case K::PointerDown:
      stage_->PointerDown(stage_->PixelToDesign(e.x, e.y));
      break;
    case K::PointerUp:
      stage_->PointerUp(stage_->PixelToDesign(e.x, e.y));
      break;
    case K::PointerMove:
      stage_->PointerMove(stage_->PixelToDesign(e.x, e.y));
      break;
    case K::Back:
      world_->PressBack();
      break;
    case K::Text:
      stage_->TypeText(e.text);
      break;
    case K::Backspace:
      stage_->PressTextKey(engine::TextKey::Backspace);
      break;
    case K::Enter:
      stage_->PressTextKey(engine::TextKey::Enter);
      break;
    case K::Resized:
      stage_->SetPixelSize(window_->GetRenderer().Width(), window_->GetRenderer().Height());
      textures_->Clear();
      break;
    case K::Hidden:
      prefs_->Checkpoint();
      break;  // the quiet moment to fold the journal into the store
    case K::Shown:
      break;
    case K::Quit:
      quit_ = true;
      break;
  }
}

void Application::Frame(float dt, bool draw) {
  if (!running_) return;
  for (const auto& e : window_->PollEvents()) HandleEvent(e);
  http_->Poll();
  while (auto message = host_->PollMessage()) game::OnHostMessage(*message);
  world_->Step(dt);
  prefs_->Commit();
  // A failed write (a full disk) stays pending and is tried again at the next commit; say so once, and show it
  // to the player until a commit gets through. Meanwhile the host sells nothing, as it could not be kept.
  if (prefs_->LastCommitError() != lastCommitError_) {
    const bool wasFailing = !lastCommitError_.empty();
    lastCommitError_ = prefs_->LastCommitError();
    if (!lastCommitError_.empty() && !wasFailing)
      std::fprintf(stderr, "fernhollow: cannot save the game, will keep trying: %s\n", lastCommitError_.c_str());
    host_->SetSaveProblem(lastCommitError_);
    game::OnSaveProblem(!lastCommitError_.empty());
  }
  if (game::QuitRequested() || host_->QuitRequested()) quit_ = true;
  if (draw) stage_->Draw(window_->GetRenderer());
  if (!firstFrameOver_) {
    firstFrameOver_ = true;
    engine::ArtLibrary::Current().FirstFrameOver(draw);
  }
}

void Application::Background(double seconds) { game::OnResume(seconds); }

void Application::Run() {
  using clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto last = clock::now();
  bool wasVisible = true;
  auto hiddenSince = clock::now();
  while (running_ && !quit_) {
    const auto begin = clock::now();
    const bool visible = window_->Visible();
    if (!visible) {
      // Nothing runs while the window is hidden; on return the game is told how long it was away.
      if (wasVisible) hiddenSince = begin;
      wasVisible = false;
      for (const auto& e : window_->PollEvents()) HandleEvent(e);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = clock::now();
      continue;
    }
    if (!wasVisible) {
      wasVisible = true;
      Background(static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(begin - hiddenSince).count()));
    }
    const float dt = std::chrono::duration<float>(begin - last).count();
    last = begin;
    Frame(dt, true);
    // Sleep out the rest of the frame even where vsync does not hold us back.
    const auto spent = clock::now() - begin;
    if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
  }
}

}  // namespace fh::app
