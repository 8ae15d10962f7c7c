// The benchmark: runs the real game off-screen on a virtual clock at four window sizes and prints one JSON
// object: each figure's worst case across the sizes, and each size's own figures.
//   frame_ratio         a whole frame of the busiest board and of a full farm (the worse of the two) over a bare
//                       loop that draws the same quads with the same textures on the same renderer
//   update_ms           a frame without drawing, on the board, the farm and the map
//   worst_frame_ms      the slowest frame without drawing while a panel opens or a level starts
//   start_ms            process start to the first frame drawn (a child process of this one)
//   p99_frame_ms        the 99th percentile frame without drawing of a session with a player's panels
//   peak_mb             the peak resident size, and rss_growth_mb its growth after level 20, over --levels levels
//   hidden_cpu_percent  the processor used by the real frame loop while the window is hidden
//   late_ratio          a map frame with 500 open levels over one with 5
// The figures are goals of the game's speed, not pass marks: the program always ends with 0 when it ran.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/application.hpp"
#include "engine/context.hpp"
#include "game/board_tripeaks/board_driver.hpp"
#include "game/core/driver_api.hpp"
#include "game/core/scene_manager.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/host.hpp"
#include "platform/system_clock.hpp"
#include "platform/window.hpp"

extern char** environ;

namespace {

using namespace fh;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

struct Size {
  int w = 1280, h = 720;
  [[nodiscard]] std::string Text() const { return std::to_string(w) + "x" + std::to_string(h); }
};
// The window sizes every figure is taken at; the figure reported is the worst of them.
constexpr std::array<Size, 4> kSizes = {{{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}}};

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A renderer that passes every call on and keeps the quads of the frame being drawn, so that a bare loop can
// draw exactly them again.
class RecordingRenderer : public platform::Renderer {
 public:
  explicit RecordingRenderer(platform::Renderer& inner) : inner_(inner) {}
  struct Quad {
    std::uint64_t texture;
    platform::Vertex v[4];
    std::optional<platform::PixelRect> clip;
  };

  std::uint64_t Upload(const platform::Image& image) override { return inner_.Upload(image); }
  void Release(std::uint64_t texture) override { inner_.Release(texture); }
  void Begin(float r, float g, float b) override {
    frame_.clear();
    clear_ = {r, g, b};
    inner_.Begin(r, g, b);
  }
  void DrawQuad(std::uint64_t texture, const platform::Vertex (&v)[4],
                std::optional<platform::PixelRect> clip) override {
    Quad q{texture, {v[0], v[1], v[2], v[3]}, clip};
    frame_.push_back(q);
    inner_.DrawQuad(texture, v, clip);
  }
  void End() override { inner_.End(); }
  platform::Image ReadPixels() override { return inner_.ReadPixels(); }
  [[nodiscard]] int Width() const override { return inner_.Width(); }
  [[nodiscard]] int Height() const override { return inner_.Height(); }

  // The bare loop's frame: the last frame's quads straight onto the inner renderer.
  void Replay() {
    inner_.Begin(clear_[0], clear_[1], clear_[2]);
    for (const auto& q : frame_) inner_.DrawQuad(q.texture, q.v, q.clip);
    inner_.End();
  }
  [[nodiscard]] std::size_t QuadCount() const { return frame_.size(); }

 private:
  platform::Renderer& inner_;
  std::vector<Quad> frame_;
  std::array<float, 3> clear_{};
};

// The off-screen surface with the recording renderer; it can pretend to be hidden and then ask to quit.
class BenchWindow : public platform::Window {
 public:
  BenchWindow(int w, int h) : inner_(platform::Window::Offscreen(w, h)), renderer_(inner_->GetRenderer()) {}
  std::vector<platform::Event> PollEvents() override {
    if (quitAt_ && Clock::now() >= *quitAt_) return {{platform::Event::Kind::Quit}};
    return {};
  }
  platform::Renderer& GetRenderer() override { return renderer_; }
  [[nodiscard]] bool Visible() const override { return !hidden_; }
  void StartTextInput() override {}
  void StopTextInput() override {}

  RecordingRenderer& Recorder() { return renderer_; }
  void HideUntilQuit(Clock::time_point quitAt) {
    hidden_ = true;
    quitAt_ = quitAt;
  }

 private:
  std::unique_ptr<platform::Window> inner_;
  RecordingRenderer renderer_;
  bool hidden_ = false;
  std::optional<Clock::time_point> quitAt_;
};

// A host that keeps nothing of what the game sends, as a player's does not: the memory games would otherwise
// measure a record of every command and statistic of a thousand levels.
class QuietHost : public platform::Host {
 public:
  void SaveParam(int) override {}
  void SendStatistics(std::string_view) override {}
  std::optional<platform::HostMessage> PollMessage() override { return std::nullopt; }
};

// The game as the driver runs it: virtual clock, a quiet host, no audio device.
class Game {
 public:
  Game(const std::string& dataDir, int w, int h) {
    app::Options options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.width = w;
    options.height = h;
    options.silent = true;
    options.locale = "en_US";
    auto window = std::make_unique<BenchWindow>(w, h);
    window_ = window.get();
    auto clock = std::make_unique<platform::VirtualClock>(platform::TicksFromCivil(2027, 1, 4, 9, 0, 0));
    clock_ = clock.get();
    app_ =
        std::make_unique<app::Application>(options, std::move(window), std::move(clock), std::make_unique<QuietHost>());
  }

  // Boots the game; with `skipStory` a save that has seen the opening story is made first.
  bool Start(bool skipStory = true) {
    if (skipStory) {
      if (auto err = app_->Start()) {
        std::fprintf(stderr, "fernhollow-bench: %s\n", err->c_str());
        return false;
      }
      app_->Prefs().SetInt("has_show_story", 1);
      app_->Stop();
    }
    if (auto err = app_->Start()) {
      std::fprintf(stderr, "fernhollow-bench: %s\n", err->c_str());
      return false;
    }
    game::SetDriverTouch({[this](engine::Vec2 p) { Tap(p); }, [this](double s) { Run(s); }});
    for (int i = 0; i < 60 * 30; ++i) {
      Frame(false);
      const auto& scene = game::SceneManager::Current();
      if (!scene.empty() && scene != "scene_start") return true;
    }
    std::fprintf(stderr, "fernhollow-bench: the loading scene did not end\n");
    return false;
  }

  // One frame; its length in milliseconds. A frame without drawing is also told to the frame watcher (the drawing
  // is the software renderer's, not the game's).
  double Frame(bool draw) {
    clock_->Advance(kFrame);
    const auto t = Clock::now();
    app_->Frame(kFrame, draw);
    const double ms = MsSince(t);
    if (onFrame_ && !draw) onFrame_(ms);
    return ms;
  }
  void OnFrame(std::function<void(double)> watcher) { onFrame_ = std::move(watcher); }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) + 1 && app_->Running(); ++i) Frame(false);
  }
  void Tap(engine::Vec2 p) {
    app_->GetStage().PointerDown(p);
    Frame(false);
    app_->GetStage().PointerUp(p);
    Frame(false);
  }
  bool Command(const std::string& command, std::vector<std::string> args = {}) {
    if (auto err = game::DriverCommand(command, args)) {
      std::fprintf(stderr, "fernhollow-bench: %s: %s\n", command.c_str(), err->c_str());
      return false;
    }
    return true;
  }
  // Frames without drawing while `what` happens; the slowest of them.
  double Worst(const std::function<void()>& what, double seconds) {
    double worst = 0;
    clock_->Advance(kFrame);
    const auto t = Clock::now();
    what();
    app_->Frame(kFrame, false);
    worst = MsSince(t);
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) worst = std::max(worst, Frame(false));
    return worst;
  }

  std::vector<double> Frames(int n, bool draw) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(Frame(draw));
    return out;
  }
  // The bare loop's frame: the quads of the last frame drawn again, straight onto the renderer.
  double BareFrame() {
    const auto t = Clock::now();
    window_->Recorder().Replay();
    return MsSince(t);
  }
  // `n` whole frames and `n` bare ones of the same quads, taken in turn, so that a load that changes over the run
  // falls on both alike; their medians.
  std::pair<double, double> FramesAndBare(int n) {
    std::vector<double> whole, bare;
    for (int i = 0; i < n; ++i) {
      whole.push_back(Frame(true));
      bare.push_back(BareFrame());
    }
    return {Median(whole), Median(bare)};
  }

  // Closes whatever panels the game opened by itself (gifts, prompts), so that a view is measured bare.
  void Settle() { CloseDownTo(0); }
  // Closes the top panel until only `count` are open (the back key opens the settings here, it closes nothing).
  void CloseDownTo(std::size_t count) {
    for (int i = 0; i < 16 && game::UIManager::Instance().OpenPanels().size() > count; ++i) {
      game::UIManager::Instance().ClosePanel();
      Run(1);
    }
  }
  // Switches to a view, as Worst measures it, and settles there; the slowest frame.
  double ShowView(const std::string& view) {
    const double ms = Worst([&] { Command("view", {view}); }, 2);
    Settle();
    if (auto err = game::DriverExpect("view", view)) std::fprintf(stderr, "fernhollow-bench: %s\n", err->c_str());
    return ms;
  }

  // The buttons a player can tap now: shown, not hidden behind others, their centre on the screen.
  std::vector<std::pair<std::string, engine::Vec2>> Buttons() {
    std::vector<std::pair<std::string, engine::Vec2>> out;
    auto& stage = app_->GetStage();
    const engine::Vec2 half = app_->GetWorld().VisibleHalfSize();
    for (const auto& v : stage.VisibleNodes()) {
      if (v.clippedOut || !v.node->interactive || v.node->WorldAlpha() <= 0.0f) continue;
      const engine::Rect box = v.node->LocalBox();
      const engine::Vec2 c = v.node->LocalToWorld({box.x + box.w / 2, box.y + box.h / 2});
      if (std::abs(c.x) > half.x || std::abs(c.y) > half.y || stage.HitTest(c) != v.node) continue;
      out.emplace_back(v.node->Path(), c);
    }
    return out;
  }

  app::Application& App() { return *app_; }
  BenchWindow& Window() { return *window_; }

 private:
  BenchWindow* window_ = nullptr;
  platform::VirtualClock* clock_ = nullptr;
  std::unique_ptr<app::Application> app_;
  std::function<void(double)> onFrame_;
};

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The level of the committed set with the most table cards.
int BusiestLevel() {
  auto& levels = game::LevelDataManager::Instance();
  int best = 1, most = -1;
  for (int level = 1; level <= game::LevelDataManager::levelIndexMax; ++level) {
    if (levels.TryParsePyramidLevelXml(level)) continue;
    if (levels.pyramid().tableCardsCount > most) {
      most = levels.pyramid().tableCardsCount;
      best = level;
    }
  }
  return best;
}

// Child mode: boot and draw one frame, then print the monotonic instant of its end.
int FirstFrame(const std::string& dataDir, Size size) {
  Game game(dataDir, size.w, size.h);
  if (auto err = game.App().Start()) return 1;
  game.Frame(true);
  std::printf("%.3f\n", MonotonicMs());
  game.App().Stop();
  return 0;
}

// One level as a player plays it from the map: the panels left open by the last level are closed, the board
// is shown and whatever opens on it by itself is closed, the board is played by taps and the map shown again.
// False when no board came to be played.
bool PlayLevel(Game& game, int level, const std::function<void()>& onMap = {}) {
  game.Settle();
  if (onMap) onMap();
  game.Command("set", {"CurrentLevel", std::to_string((level - 1) % game::LevelDataManager::levelIndexMax + 1)});
  game.Command("view", {"ViewSolitairePyramid"});
  // The switch waits for the curtain; a player who tapped Play waits with it.
  for (int i = 0; i < 60 * 5 && game::DriverExpect("view", "ViewSolitairePyramid"); ++i) game.Frame(false);
  game.Run(3);
  game.Settle();
  game.Frame(true);
  const bool played = game.Command("autoplay");
  if (!played) {
    const auto snap = game::TakeDriverSnapshot();
    std::fprintf(stderr, "fernhollow-bench: level %d: view %s, panels [%s]\n", level, snap.view.c_str(),
                 Joined(snap.panels).c_str());
  }
  game.Run(6);
  game.Frame(true);
  game.Settle();
  game.Command("view", {"ViewMap"});
  game.Run(1);
  game.Frame(true);
  return played;
}

// A save as a player who has played that far has it: the story seen, the farm's tutorial done, every level open.
bool StartPlayer(Game& game) {
  if (!game.Start()) return false;
  game.Run(2);
  game::FarmGuide::SetFinishFirstOpen(true);
  game::FarmGuide::SetFinishPlayFirstGame(true);
  game::FarmGuide::SetFinishUseSickle(true);
  game::FarmGuide::SetFinishUseShovel(true);
  game::LevelDataManager::Instance().SetOpenLevelsCount(game::LevelDataManager::levelIndexMax);
  game.Settle();
  return true;
}

// The levels at which the resident size is noted, besides the last.
constexpr std::array<int, 6> kMarks = {20, 50, 100, 200, 500, 1000};

// Plays `levels` levels by taps; prints the peak, the growth from level 20 and the resident size at the marks.
// A level that could not be played is counted, and the figures are then withheld by the caller.
int Memory(const std::string& dataDir, int levels, Size size, int leaveAt) {
  Game game(dataDir, size.w, size.h);
  if (!StartPlayer(game)) return 1;
  double at20 = 0, highest = 0;
  int played = 0;
  nlohmann::json marks = nlohmann::json::object();
  for (int i = 1; i <= levels; ++i) {
    if (PlayLevel(game, i)) ++played;
    const double now = ResidentMb();
    if (i == 20) at20 = highest = now;
    if (i > 20) highest = std::max(highest, now);
    if (std::find(kMarks.begin(), kMarks.end(), i) != kMarks.end() || i == levels) marks[std::to_string(i)] = now;
    // Left without tearing down, the heap still holds what the game held at this level: a heap profiler's
    // report of what was never freed is then that, to compare with another level's.
    if (i == leaveAt) std::_Exit(0);
  }
  nlohmann::json out;
  out["peak_mb"] = PeakMb();
  // The highest resident size after level 20, not only the last, so that a growth given back by chance at the
  // end still shows.
  out["rss_growth_mb"] = highest - at20;
  out["rss_mb"] = marks;
  out["levels_played"] = played;
  out["levels_failed"] = levels - played;
  std::cout << out.dump() << "\n";
  return 0;
}

// The panels a player opens from the map between levels, in turn.
constexpr std::array<const char*, 9> kPlayerPanels = {"UILevelRank", "UIStore",     "UIWeeklyRace",
                                                      "UISetting",   "UILives",     "UIPowerUps",
                                                      "UIPiggyBank", "UIInventory", "UIDailyLogin"};

// Plays `levels` levels with the panels a player opens: the pre-level panel before each level, and one of the
// map's panels between levels. Every frame is timed without drawing; prints the 99th percentile and the worst.
int Session(const std::string& dataDir, int levels, Size size) {
  Game game(dataDir, size.w, size.h);
  if (!StartPlayer(game)) return 1;
  std::vector<double> frames;
  double worst = 0;
  std::string worstWhat;
  int level = 0;
  game.OnFrame([&](double ms) {
    frames.push_back(ms);
    if (ms <= worst) return;
    worst = ms;
    const auto snap = game::TakeDriverSnapshot();
    worstWhat = "level " + std::to_string(level) + ", " + snap.view + " [" + Joined(snap.panels) + "]";
  });
  int played = 0;
  for (int i = 1; i <= levels; ++i) {
    level = i;
    const bool ok = PlayLevel(game, i, [&] {
      game.Command("open", {kPlayerPanels[static_cast<std::size_t>(i - 1) % kPlayerPanels.size()]});
      game.Run(1.5);
      game.Settle();
      game.Command("open", {"UIPlay"});
      game.Run(1);
      game.Settle();
    });
    if (ok) ++played;
  }
  game.OnFrame({});
  nlohmann::json out;
  std::sort(frames.begin(), frames.end());
  out["p99_frame_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 99 / 100];
  out["session_worst_frame_ms"] = worst;
  out["session_worst_frame"] = worstWhat;
  out["session_frames"] = frames.size();
  out["session_levels_played"] = played;
  out["session_levels_failed"] = levels - played;
  std::cout << out.dump() << "\n";
  return 0;
}

// Runs this program again with `args`; what it printed, or nothing when it failed.
std::optional<std::string> RunChild(const std::string& self, std::vector<std::string> args) {
  int fds[2];
  // Not inherited by the games started from the other lanes meanwhile, so that the pipe ends with its game.
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return std::nullopt;
  return out;
}

// Process start to first frame: the child prints the monotonic instant at which its first frame was drawn.
std::optional<double> StartMs(const std::string& self, const std::string& dataDir, Size size) {
  const double before = MonotonicMs();
  const auto out = RunChild(self, {"--first-frame", "--data-dir", dataDir, "--size", size.Text()});
  if (!out) return std::nullopt;
  // The last line is the instant; the game may print lines of its own before it.
  const auto line = out->find_last_of('\n', out->size() >= 2 ? out->size() - 2 : 0);
  return std::stod(line == std::string::npos ? *out : out->substr(line + 1)) - before;
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Every figure but the memory and the session ones, at one window size, in one game.
int Figures(const std::string& dataDir, Size size, int frames, bool trace) {
  auto dir = [&](const char* name) {
    const auto p = std::filesystem::path(dataDir) / name;
    std::filesystem::create_directories(p);
    return p.string();
  };
  nlohmann::json out;

  // Start: a fresh save each time, then the same save again (the usual case).
  {
    std::vector<double> runs;
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    for (int i = 0; i < 5; ++i) {
      if (auto ms = StartMs(self, dir("start"), size)) runs.push_back(*ms);
    }
    out["start_ms"] = Median(runs);
  }

  double worst = 0;
  std::string worstWhat;
  auto note = [&](double ms, const std::string& what) {
    if (ms > worst) {
      worst = ms;
      worstWhat = what;
    }
  };
  std::vector<double> updates;
  double frameRatio = 0;
  {
    Game game(dir("play"), size.w, size.h);
    if (!game.Start()) return 1;
    game.Run(2);

    // The busiest board: its whole frame against the bare loop of the same quads.
    const int busiest = BusiestLevel();
    out["busiest_level"] = busiest;
    game.Command("set", {"CurrentLevel", std::to_string(busiest)});
    const double boardStart = game.Worst([&] { game.Command("view", {"ViewSolitairePyramid"}); }, 3);
    out["worst_level_start_ms"] = boardStart;
    note(boardStart, "starting level " + std::to_string(busiest));
    game.Frames(10, true);
    const auto [board, boardBare] = game.FramesAndBare(frames);
    out["board_quads"] = game.Window().Recorder().QuadCount();
    const double boardUpdate = Median(game.Frames(frames, false));
    updates.push_back(boardUpdate);
    out["board_frame_ms"] = board;
    out["board_bare_ms"] = boardBare;

    // A full farm: every plot opened and grown.
    // A farmer with a full farm has long finished its tutorial.
    game::FarmGuide::SetFinishFirstOpen(true);
    game::FarmGuide::SetFinishPlayFirstGame(true);
    game::FarmGuide::SetFinishUseSickle(true);
    game::FarmGuide::SetFinishUseShovel(true);
    auto& farm = game::FarmLandModel::Instance();
    for (int plot = 0; plot < 30; ++plot) {
      farm.SetOpened(plot);
      farm.SetLevel(plot, 200);
    }
    note(game.ShowView("ViewMapFarm"), "showing the full farm");
    game.Frames(10, true);
    const auto [farmFrame, farmBare] = game.FramesAndBare(frames);
    out["farm_quads"] = game.Window().Recorder().QuadCount();
    updates.push_back(Median(game.Frames(frames, false)));
    out["farm_frame_ms"] = farmFrame;
    out["farm_bare_ms"] = farmBare;
    frameRatio = std::max(board / std::max(boardBare, 1e-6), farmFrame / std::max(farmBare, 1e-6));

    // The map with 5 open levels and with 500, in turns of a few frames each, so that a load that changes over
    // the run falls on both alike.
    std::vector<double> map5Frames, map500Frames;
    constexpr int kMapTurns = 4;
    auto mapTurn = [&](int open, std::vector<double>& into) {
      game::LevelDataManager::Instance().SetOpenLevelsCount(open);
      game.ShowView("ViewMapFarm");
      note(game.ShowView("ViewMap"), "showing the map with " + std::to_string(open) + " open levels");
      game.Frames(10, true);
      const auto taken = game.Frames(std::max(1, frames / kMapTurns), true);
      into.insert(into.end(), taken.begin(), taken.end());
      out[open == 5 ? "map5_quads" : "map500_quads"] = game.Window().Recorder().QuadCount();
    };
    for (int turn = 0; turn < kMapTurns; ++turn) {
      mapTurn(5, map5Frames);
      if (turn == 0) updates.push_back(Median(game.Frames(frames, false)));
      mapTurn(500, map500Frames);
    }
    const double map5 = Median(map5Frames), map500 = Median(map500Frames);
    out["map5_frame_ms"] = map5;
    out["map500_frame_ms"] = map500;
    out["late_ratio"] = map500 / std::max(map5, 1e-6);

    // The panels that the map and the board open, found by tapping each button they show and each button of
    // the panels opened so; the first opening of each panel is the one measured (later ones reuse it).
    nlohmann::json panels = nlohmann::json::object();
    double worstPanel = 0;
    auto explore = [&](const std::string& view, const std::function<void()>& enter) {
      auto restore = [&] {
        game.Settle();
        if (game::TakeDriverSnapshot().view != view) enter();
      };
      // Taps every button shown with `opened` open (none: the bare view); a panel opened by a tap is explored
      // in its turn, once. After each tap the panels above `opened` are closed again, and when the tap took
      // `opened` away, the taps that led to it are made again.
      std::function<void(const std::vector<engine::Vec2>&)> tapAll = [&](const std::vector<engine::Vec2>& path) {
        auto reach = [&] {
          restore();
          for (const engine::Vec2 at : path) game.Tap(at), game.Run(1);
          return game::UIManager::Instance().OpenPanels().size() == path.size();
        };
        if (!reach()) return;
        const auto opened = game::TakeDriverSnapshot().panels;
        for (const auto& [name, at] : game.Buttons()) {
          const double ms = game.Worst([&, at = at] { game.Tap(at); }, 1);
          const auto after = game::TakeDriverSnapshot();
          if (trace)
            std::fprintf(stderr, "tap %s on %s: panels [%s], view %s, %.2f ms\n", name.c_str(), view.c_str(),
                         Joined(after.panels).c_str(), after.view.c_str(), ms);
          if (after.panels.size() > opened.size() && !panels.contains(after.panels.back())) {
            const std::string& top = after.panels.back();
            panels[top] = ms;
            if (ms > worstPanel) {
              worstPanel = ms;
              out["worst_panel"] = top;
            }
            note(ms, "opening " + top);
            if (path.size() < 2) {
              auto deeper = path;
              deeper.push_back(at);
              tapAll(deeper);
              if (!reach()) return;
              continue;
            }
          }
          game.CloseDownTo(opened.size());
          if (game::TakeDriverSnapshot().panels != opened || game::TakeDriverSnapshot().view != view)
            if (!reach()) return;
        }
      };
      tapAll({});
    };
    game::LevelDataManager::Instance().SetOpenLevelsCount(30);
    explore("ViewMap", [&] { game.ShowView("ViewMap"); });
    explore("ViewMapFarm", [&] { game.ShowView("ViewMapFarm"); });
    explore("ViewSolitairePyramid", [&] {
      game.Command("set", {"CurrentLevel", std::to_string(busiest)});
      game.ShowView("ViewSolitairePyramid");
      game.Run(3);
    });
    out["panels_ms"] = panels;
    out["worst_panel_ms"] = worstPanel;
  }
  out["frame_ratio"] = frameRatio;
  out["update_ms"] = Median(updates);
  out["worst_frame_ms"] = worst;
  out["worst_frame"] = worstWhat;

  // The real frame loop with the window hidden.
  {
    Game game(dir("hidden"), size.w, size.h);
    if (!game.Start()) return 1;
    const auto wall = Clock::now();
    const double cpu = CpuSeconds();
    game.Window().HideUntilQuit(Clock::now() + std::chrono::seconds(3));
    game.App().Run();
    const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
    out["hidden_cpu_percent"] = 100.0 * (CpuSeconds() - cpu) / seconds;
  }

  std::cout << out.dump() << "\n";
  return 0;
}

// The figures with a goal: whether the worst of a figure across the window sizes meets it.
struct Goal {
  const char* figure;
  double most;
};
constexpr std::array<Goal, 8> kGoals = {{{"frame_ratio", 1.3},
                                         {"late_ratio", 1.2},
                                         {"start_ms", 400},
                                         {"hidden_cpu_percent", 1},
                                         {"update_ms", 0.3},
                                         {"worst_frame_ms", 16},
                                         {"peak_mb", 150},
                                         {"rss_growth_mb", 2}}};

// The figures whose worst case across sizes is their largest value; the others are kept per size only.
bool Numeric(const nlohmann::json& value) { return value.is_number(); }

// The last line of a child's output that is a JSON object; the game may print lines of its own before it.
nlohmann::json LastObject(const std::optional<std::string>& out) {
  if (!out) return nullptr;
  std::size_t end = out->size();
  while (end > 0) {
    const auto start = out->rfind('\n', end - 2 < end ? end - 2 : 0);
    const std::string line =
        out->substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    auto value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object()) return value;
    if (start == std::string::npos) break;
    end = start + 1;
  }
  return nullptr;
}

std::optional<Size> ParseSize(const std::string& text) {
  Size size;
  if (std::sscanf(text.c_str(), "%dx%d", &size.w, &size.h) != 2 || size.w < 320 || size.h < 240) return std::nullopt;
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Fernhollow's benchmark: one JSON object of medians"};
  std::string dataDir;
  bool firstFrame = false;
  int levels = 200;
  int frames = 120;
  int sessionLevels = 50;
  std::string sizeText;
  int jobs = 3;
  cli.add_option("--data-dir", dataDir, "Folder for the saved games (default: a new temporary folder)")
      ->check([](const std::string& dir) { return fh::app::DataDirProblem(dir).value_or(std::string()); });
  cli.add_option("--levels", levels, "Levels to play for the memory figure")->check(CLI::Range(20, 2000));
  int leaveAt = 0;
  cli.add_option("--leave-at", leaveAt, "With --memory: end the process at this level without tearing down");
  cli.add_option("--frames", frames, "Frames measured for each median")->check(CLI::Range(10, 100000));
  cli.add_option("--session-levels", sessionLevels, "Levels played for p99_frame_ms")->check(CLI::Range(1, 2000));
  cli.add_option("--jobs", jobs, "Games played at once: one timed, the others memory games")->check(CLI::Range(2, 8));
  cli.add_option("--size", sizeText, "One window size WxH instead of the four (the children's size)");
  bool memory = false;
  bool trace = false;
  bool figuresOnly = false;
  bool session = false;
  cli.add_flag("--trace", trace, "Tell on the error stream each button tapped in search of panels");
  cli.add_flag("--memory", memory, "Play the levels and print the memory figures (used by peak_mb)");
  cli.add_flag("--session", session, "Play levels with a player's panels and print p99_frame_ms");
  cli.add_flag("--figures", figuresOnly, "Print the timing figures at one size (used for each size)");
  cli.add_flag("--first-frame", firstFrame, "Boot, draw one frame and print when it ended (used by start_ms)");
  CLI11_PARSE(cli, argc, argv);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::vector<Size> sizes(kSizes.begin(), kSizes.end());
  if (!sizeText.empty()) {
    const auto size = ParseSize(sizeText);
    if (!size) {
      std::fprintf(stderr, "fernhollow-bench: --size wants WxH, such as 1280x720\n");
      return 2;
    }
    sizes = {*size};
  }

  bool ownDir = false;
  if (dataDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fernhollow-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::perror("fernhollow-bench");
      return 1;
    }
    dataDir = tmpl;
    ownDir = !firstFrame && !memory && !session && !figuresOnly;
  }
  if (firstFrame) return FirstFrame(dataDir, sizes.front());
  if (memory) return Memory(dataDir, levels, sizes.front(), leaveAt);
  if (session) return Session(dataDir, sessionLevels, sizes.front());
  if (figuresOnly) return Figures(dataDir, sizes.front(), frames, trace);

  // Each figure of each size is a game of its own in a child process. The memory games are long and do not
  // time anything, so they run beside the timed ones, which go one at a time.
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  auto dirFor = [&](const std::string& what, Size size) {
    const auto p = std::filesystem::path(dataDir) / (what + "-" + size.Text());
    std::filesystem::create_directories(p);
    return p.string();
  };
  // The memory games of the larger windows take longest: they go first, `jobs - 1` at a time.
  std::vector<nlohmann::json> memoryOut(sizes.size());
  std::vector<std::size_t> queue(sizes.size());
  for (std::size_t i = 0; i < queue.size(); ++i) queue[i] = i;
  std::sort(queue.begin(), queue.end(),
            [&](std::size_t a, std::size_t b) { return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h; });
  std::atomic<std::size_t> next{0};
  auto memoryRuns = [&] {
    for (std::size_t k; (k = next++) < queue.size();) {
      const std::size_t i = queue[k];
      memoryOut[i] = LastObject(RunChild(self, {"--memory", "--levels", std::to_string(levels), "--size",
                                                sizes[i].Text(), "--data-dir", dirFor("levels", sizes[i])}));
    }
  };
  std::vector<std::thread> lanes;
  for (int j = 1; j < jobs; ++j) lanes.emplace_back(memoryRuns);
  std::vector<nlohmann::json> perSize(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    std::vector<std::string> args = {"--figures",     "--frames",   std::to_string(frames),     "--size",
                                     sizes[i].Text(), "--data-dir", dirFor("figures", sizes[i])};
    if (trace) args.emplace_back("--trace");
    perSize[i] = LastObject(RunChild(self, args));
    if (!perSize[i].is_object()) perSize[i] = nlohmann::json::object({{"error", "the timed game did not run"}});
    const auto sessionOut =
        LastObject(RunChild(self, {"--session", "--session-levels", std::to_string(sessionLevels), "--size",
                                   sizes[i].Text(), "--data-dir", dirFor("session", sizes[i])}));
    if (sessionOut.is_object()) perSize[i].update(sessionOut);
  }
  memoryRuns();  // the timed games are over: this lane takes what memory games are left
  for (auto& lane : lanes) lane.join();

  // The memory figures stand only when every level was played: a game that could not play is not measured.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const nlohmann::json& m = memoryOut[i];
    if (!m.is_object()) {
      perSize[i]["memory_error"] = "the memory game did not run";
    } else if (m.value("levels_failed", 1) != 0) {
      perSize[i]["memory_error"] =
          std::to_string(m.value("levels_failed", 0)) + " of " + std::to_string(levels) + " levels could not be played";
      perSize[i]["levels_played"] = m.value("levels_played", 0);
    } else {
      perSize[i].update(m);
    }
    if (perSize[i].value("session_levels_failed", 0) != 0) {
      perSize[i]["session_error"] = "levels of the session could not be played";
      perSize[i].erase("p99_frame_ms");
    }
  }

  // The worst of each figure across the sizes, and at which size; a figure missing at a size is not reported.
  nlohmann::json out;
  nlohmann::json worstAt = nlohmann::json::object();
  for (auto it = perSize.front().begin(); it != perSize.front().end(); ++it) {
    if (!Numeric(it.value())) continue;
    const std::string& figure = it.key();
    bool everywhere = true;
    double worst = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      if (!perSize[i].contains(figure) || !Numeric(perSize[i][figure])) {
        everywhere = false;
        break;
      }
      const double v = perSize[i][figure].get<double>();
      if (i == 0 || v > worst) worst = v, at = i;
    }
    if (!everywhere) continue;
    out[figure] = worst;
    worstAt[figure] = sizes[at].Text();
  }
  // Taken from the size where the worst frame was.
  if (worstAt.contains("worst_frame_ms"))
    for (std::size_t i = 0; i < sizes.size(); ++i)
      if (sizes[i].Text() == worstAt["worst_frame_ms"]) out["worst_frame"] = perSize[i].value("worst_frame", "");
  // The level count is the least any size played, not the worst.
  if (out.contains("levels_played")) {
    int least = levels;
    for (const auto& p : perSize) least = std::min(least, p.value("levels_played", 0));
    out["levels_played"] = least;
  }
  nlohmann::json goals = nlohmann::json::object();
  bool allMet = true;
  for (const Goal& g : kGoals) {
    const bool met = out.contains(g.figure) && out[g.figure].get<double>() <= g.most;
    goals[g.figure] = met ? "met" : out.contains(g.figure) ? "missed" : "not measured";
    allMet = allMet && met;
  }
  out["goals"] = goals;
  out["all_goals_met"] = allMet;
  out["worst_at"] = worstAt;
  nlohmann::json bySize = nlohmann::json::object();
  for (std::size_t i = 0; i < sizes.size(); ++i) bySize[sizes[i].Text()] = perSize[i];
  out["sizes"] = bySize;

  if (ownDir) std::filesystem::remove_all(dataDir);
  std::cout << out.dump() << "\n";
  return 0;
}
