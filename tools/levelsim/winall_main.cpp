// fernhollow-winall: wins the levels on the real board, headless, by taps on the screen as the driver makes
// them, without boosters. Each attempt deals the level afresh from a new seed; the player is the level model
// reading the board (only its face-up cards count), trying other ways on later attempts, where it now and then
// taps a card that does not fit before its move. The model replays each game beside the board, and any
// difference of piles, faces or score fails the run.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "app/application.hpp"
#include "board_bridge.hpp"
#include "engine/context.hpp"
#include "engine/stage.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/free_joker.hpp"
#include "game/core/driver_api.hpp"
#include "game/core/scene_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "level_files.hpp"
#include "platform/recording_host.hpp"
#include "platform/sqlite_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace {

using fh::game::SolitairePyramid;
namespace levelsim = fh::levelsim;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRefusedTapPercent = 15;

class Player {
 public:
  explicit Player(fh::app::Options options) {
    auto clock = std::make_unique<fh::platform::VirtualClock>(fh::platform::TicksFromCivil(2027, 1, 4, 9, 0, 0));
    clock_ = clock.get();
    app_ =
        std::make_unique<fh::app::Application>(options, fh::platform::Window::Offscreen(options.width, options.height),
                                               std::move(clock), std::make_unique<fh::platform::RecordingHost>());
  }
  ~Player() {
    if (app_->Running()) app_->Stop();
  }

  std::optional<std::string> Start() {
    if (auto err = app_->Start()) return err;
    for (int i = 0; i < 60 * 30; ++i) {
      Frames(kFrame);
      const std::string& scene = fh::game::SceneManager::Current();
      if (!scene.empty() && scene != "scene_start") {
        Frames(3.0);  // the first view settles
        return std::nullopt;
      }
    }
    return "the loading scene did not end";
  }

  void Frames(double seconds) {
    const int n = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 0; i < n && app_->Running(); ++i) {
      clock_->Advance(kFrame);
      app_->Frame(kFrame, false);
    }
  }

  // A press and a release on the screen, one frame apart, as the driver taps.
  void Tap(fh::engine::Vec2 at) {
    auto& stage = app_->GetStage();
    stage.PointerDown(at);
    Frames(kFrame);
    stage.PointerUp(at);
    Frames(kFrame);
  }

  // Taps `at` once `target` (or a node inside it) is the topmost thing there, as a player waits for a passing
  // tip or strip to clear; false when it stays covered.
  bool TapWhenFree(fh::engine::Vec2 at, const fh::engine::Node& target) {
    for (int i = 0; i < 100; ++i) {
      for (const fh::engine::Node* hit = app_->GetStage().HitTest(at); hit; hit = hit->Parent())
        if (hit == &target) {
          Tap(at);
          return true;
        }
      Frames(0.1);
    }
    return false;
  }

  // A free, face-up table card that the waste's top refuses, or nullptr.
  static fh::game::CardController* RefusedCard(const SolitairePyramid& board, const levelsim::Game& game) {
    if (game.Waste().empty()) return nullptr;
    for (fh::game::CardController* c : board.tableCards) {
      const levelsim::SimCard& m = game.Table()[static_cast<std::size_t>(c->Index())];
      if (m.faceUp && m.Selectable() && game.Free(c->Index()) && !levelsim::Matchable(m, game.Waste().back())) return c;
    }
    return nullptr;
  }

  // Waits until the step has played out (levelsim::AtRest): the board at rest, or nullptr when it never rests
  // or has gone.
  SolitairePyramid* Settle() {
    for (int i = 0; i < 100; ++i) {
      SolitairePyramid* board = SolitairePyramid::Instance();
      if (!board) return nullptr;
      if (levelsim::AtRest(*board)) return board;
      Frames(0.1);
    }
    return nullptr;
  }

  // Off the board and every panel, onto the level map.
  void Leave() {
    if (fh::game::UIManager::Exists())
      for (int i = 0; i < 20 && !fh::game::UIManager::Instance().OpenPanels().empty(); ++i) {
        fh::game::UIManager::Instance().ClosePanel();
        Frames(0.1);
      }
    (void)fh::game::DriverCommand("view", {"ViewMap"});
    Frames(2.0);
  }

  struct Attempt {
    bool won = false;
    int score = 0;
    int stars = 0;
    std::string trouble;
    // The model's own replay of the deal, step by step beside the board.
    int steps = 0;
    int refused = 0;           // taps on cards that did not fit, made before a step
    std::string disagreement;  // the first step where the board and the replay differed
  };

  Attempt Play(int level, std::uint64_t seed, int explorePercent) {
    Attempt out;
    auto& levels = fh::game::LevelDataManager::Instance();
    const int winsBefore = levels.GetLevelWinTimes(level);
    if (auto err = fh::game::DriverCommand("set", {"CurrentLevel", std::to_string(level)})) {
      out.trouble = *err;
      return out;
    }
    fh::engine::Ctx().random->Reseed(seed);
    if (auto err = fh::game::DriverCommand("view", {"ViewSolitairePyramid"})) {
      out.trouble = *err;
      return out;
    }
    // The curtain, the deal and the opening draw; a guide panel at the level start is read and closed.
    for (int i = 0; i < 100; ++i) {
      Frames(0.1);
      if (fh::game::UIManager::Instance().HasPanelShowing()) fh::game::UIManager::Instance().ClosePanel();
      const SolitairePyramid* board = SolitairePyramid::Instance();
      if (board && board->CanGameResponse() && !board->reserveCards.empty()) break;
    }
    const fh::game::PyramidLevel def = levels.pyramid();
    const int dealt = static_cast<int>(levels.talbleCardList.size());
    auto layout = std::make_shared<const levelsim::Layout>(def);
    levelsim::Options options;
    options.level = level;
    fh::platform::Random explore(seed ^ 0x5DEECE66DULL);
    std::optional<levelsim::Game> replay;
    for (int step = 0; step < 3000; ++step) {
      SolitairePyramid* board = SolitairePyramid::Instance();
      if (!board) {
        out.trouble = "the board did not open";
        break;
      }
      if (board->IsFinish()) break;
      const bool offer = fh::game::UIManager::Instance().IsOpen(fh::game::UIPanelType::UIAddMoves);
      if (offer) break;  // out of cards: this deal is lost
      // The opening is taken over once its faces have turned, so that they are held to the rules as well.
      if (!board->CanGameResponse() || (!replay && !levelsim::AtRest(*board))) {
        Frames(0.1);
        continue;
      }
      fh::game::FreeJoker* jokers = fh::game::FreeJoker::Instance();
      const levelsim::Game game(def, layout, levelsim::SnapshotOf(*board, dealt, jokers ? jokers->count : 0), options);
      if (!replay) {
        replay.emplace(game);
        if (auto d = levelsim::OpeningDifference(*replay, *board)) out.disagreement = "at the opening: " + *d;
      }
      const levelsim::Game::Action a = game.Choose(explorePercent > 0 ? &explore : nullptr, explorePercent);
      if (a.kind == levelsim::Game::Kind::None || (replay && replay->Over())) break;
      // A player trying other ways sometimes taps a card that does not fit first, and makes the move while it
      // still shakes. The refusal changes nothing of the game, so the model has nothing to replay for it.
      if (explorePercent > 0 && explore.Range(0, 100) < kRefusedTapPercent)
        if (fh::game::CardController* wrong = RefusedCard(*board, game)) {
          Tap(wrong->LocalToWorld({0, 0}));
          ++out.refused;
        }
      if (a.kind == levelsim::Game::Kind::Play) {
        fh::game::CardController* card = nullptr;
        for (fh::game::CardController* c : board->tableCards)
          if (c->Index() == a.card) card = c;
        if (!card) break;
        if (!TapWhenFree(card->LocalToWorld({0, 0}), *board)) {
          out.trouble = "a table card stays covered";
          break;
        }
      } else if (a.kind == levelsim::Game::Kind::Draw) {
        if (!TapWhenFree(board->leftCards.front()->LocalToWorld({0, 0}), *board)) {
          out.trouble = "the stock stays covered";
          break;
        }
      } else {
        fh::engine::Node* button = jokers ? jokers->Find("Content/Button") : nullptr;
        if (!button) {
          out.trouble = "no free joker button";
          break;
        }
        const fh::engine::Rect box = button->LocalBox();
        if (!TapWhenFree(button->LocalToWorld({box.x + box.w / 2, box.y + box.h / 2}), *button)) {
          out.trouble = "the free joker button stays covered";
          break;
        }
      }
      // The delayed checks, a draw's flight, a sweep or the added cards.
      Frames(0.7);
      board = Settle();
      ++out.steps;
      if (!board) {
        out.trouble = "the board did not come to rest after step " + std::to_string(out.steps);
        break;
      }
      if (out.disagreement.empty()) {
        std::size_t next = board->leftCards.size() >= 5 ? board->leftCards.size() - 5 : 0;
        replay->addedCards = [board, &next] { return levelsim::SimCardOf(board->leftCards[next++]->M()); };
        replay->Apply(a);
        if (auto d = levelsim::Difference(*replay, *board))
          out.disagreement = "step " + std::to_string(out.steps) + ": " + *d;
      }
    }
    // The finish pays for the cards left and hands over to the win flow.
    for (int i = 0; i < 100 && levels.GetLevelWinTimes(level) == winsBefore; ++i) Frames(0.2);
    out.won = levels.GetLevelWinTimes(level) > winsBefore;
    out.score = levels.CurrentScore();
    out.stars = levels.GetLevelStarCount(level);
    if (replay && out.disagreement.empty()) {
      const levelsim::GameResult r = replay->Result();
      if (r.won != out.won) out.disagreement = out.won ? "the replay did not win" : "only the replay won";
      if (out.won && r.won && r.score != out.score)
        out.disagreement = "final score: replay " + std::to_string(r.score) + ", board " + std::to_string(out.score);
    }
    Leave();
    return out;
  }

 private:
  fh::platform::VirtualClock* clock_ = nullptr;
  std::unique_ptr<fh::app::Application> app_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Wins every level on the real board by taps, without boosters, retrying with new deals"};
  int first = 1, last = 500, sample = 0, attempts = 200;
  std::uint64_t seed = 1;
  std::string dataDir, assets;
  cli.add_option("--from", first, "First level")->check(CLI::Range(1, 500));
  cli.add_option("--to", last, "Last level")->check(CLI::Range(1, 500));
  cli.add_option("--sample", sample, "Only this many levels, spread evenly over the range (0: all)");
  cli.add_option("--attempts", attempts, "Deals tried per level before giving up")->check(CLI::Range(1, 100000));
  cli.add_option("--seed", seed, "Seed of the deals");
  cli.add_option("--data-dir", dataDir, "Folder for the saved game (default: a new temporary folder)")
      ->check([](const std::string& dir) { return fh::app::DataDirProblem(dir).value_or(std::string()); });
  cli.add_option("--assets", assets, "A folder of readable assets searched first (levels in levels/PyramidLevelsEn)")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);
  const std::string levelDir = assets.empty() ? levelsim::DefaultLevelDir() : assets + "/levels/PyramidLevelsEn";

  std::vector<std::string> errors;
  std::vector<int> wanted;
  {
    fh::platform::Random random(seed);
    fh::engine::Context ctx;
    ctx.random = &random;
    fh::engine::InstallContext(ctx);
    for (const auto& f : levelsim::ReadLevelFiles(levelDir, first, last, errors)) wanted.push_back(f.level);
    fh::engine::UninstallContext();
  }
  for (const auto& e : errors) std::fprintf(stderr, "fernhollow-winall: %s\n", e.c_str());
  if (sample > 0 && static_cast<int>(wanted.size()) > sample) {
    std::vector<int> picked;
    for (int i = 0; i < sample; ++i)
      picked.push_back(wanted[static_cast<std::size_t>(
          sample == 1 ? 0 : static_cast<long>(i) * static_cast<long>(wanted.size() - 1) / (sample - 1))]);
    wanted = picked;
  }
  if (wanted.empty()) {
    std::fprintf(stderr, "fernhollow-winall: no level files from %d to %d\n", first, last);
    return 1;
  }

  std::error_code ec;
  const bool ownDir = dataDir.empty();
  if (ownDir) {
    const auto dir = std::filesystem::temp_directory_path() / ("fernhollow-winall-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    dataDir = dir.string();
  }
  {
    // A player past the story and the farm's first steps.
    std::string err;
    auto store = fh::platform::SqlitePreferenceStore::Open(dataDir + "/preferences.db", err);
    if (!store) {
      std::fprintf(stderr, "fernhollow-winall: %s\n", err.c_str());
      return 1;
    }
    for (const char* key : {"has_show_story", "guide_first_open", "guide_play_first_game", "guide_use_sickle_ready",
                            "guide_use_sickle", "level_star_collected_1"})
      store->SetInt(key, 1);
    store->SetInt("has_run", 1200);
    store->Commit();
  }
  fh::app::Options options;
  options.dataDir = dataDir;
  options.seed = seed;
  options.silent = true;
  options.locale = "en_US";
  if (!assets.empty()) options.assets = assets;
  Player player(options);
  if (auto err = player.Start()) {
    std::fprintf(stderr, "fernhollow-winall: %s\n", err->c_str());
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  std::map<int, int> histogram;
  int won = 0, total = 0, most = 0;
  long tries = 0, steps = 0, refused = 0, agreeing = 0;
  for (int level : wanted) {
    bool done = false;
    for (int attempt = 1; attempt <= attempts && !done; ++attempt) {
      const std::uint64_t dealSeed = levelsim::GameSeed(seed * 1000003u + static_cast<unsigned>(level), attempt);
      // The first attempts play the careful way; later ones try other cards more and more often.
      const int explore = std::min(60, (attempt - 1) * 5);
      const Player::Attempt a = player.Play(level, dealSeed, explore);
      ++tries;
      steps += a.steps;
      refused += a.refused;
      if (a.disagreement.empty()) {
        ++agreeing;
      } else {
        std::printf("level %3d: attempt %d: the model and the board differ at %s\n", level, attempt,
                    a.disagreement.c_str());
      }
      if (!a.trouble.empty()) {
        std::printf("level %3d: attempt %d: %s\n", level, attempt, a.trouble.c_str());
        break;
      }
      if (a.won) {
        done = true;
        ++won;
        ++histogram[attempt];
        most = std::max(most, attempt);
        std::printf("level %3d: won at attempt %d, score %d, %d star%s\n", level, attempt, a.score, a.stars,
                    a.stars == 1 ? "" : "s");
      }
    }
    if (!done) std::printf("level %3d: not won in %d attempts\n", level, attempts);
    std::fflush(stdout);
    ++total;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("won %d of %d levels in %ld attempts (%.2f a level, at most %d); attempts needed:", won, total, tries,
              static_cast<double>(tries) / total, most);
  for (auto [n, count] : histogram) std::printf(" %dx%d", count, n);
  std::printf(
      "; %.1f s\nthe model's replay agreed with the board in %ld of %ld games (%ld taps, and %ld refused taps "
      "before them)\n",
      seconds, agreeing, tries, steps, refused);
  if (ownDir) std::filesystem::remove_all(dataDir, ec);
  return won == total && agreeing == tries ? 0 : 1;
}
