// A board of either mode on a world of its own: a seeded random source, a virtual clock and the source assets.
// What the board asks of the game around it is read where it lands: the panel stack, the out-of-cards offer's
// reason, the score the win was handed on with, and the log line of a level that cannot be played.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/cardplay/board_panels.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_templates.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

template <class Board>
class BoardWorldFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.assets = &assets;
    engine::InstallContext(ctx);
    // The board builds its pop-ups and the panels it opens from the template library.
    (void)UiTemplates();
    UIAddMoves::doubleCheckType = DoubleCheckType::LoseALife;
    UIAddMoves::leftCards = -1;
    CardSoundListener() = [this](std::string_view clip) { sounds.emplace_back(clip); };
  }
  void TearDown() override {
    if (board) board->Destroy();
    world.Step(kFrame);
    CardSoundListener() = nullptr;
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    engine::UninstallContext();
  }

  // Serves one level file (and, for the pairs board, its deal list) from memory and starts it on a new board.
  Board& StartBoard(int level, std::string file, std::string dealList = {}) {
    auto& levels = LevelDataManager::Instance();
    levels.levelSource = [file, dealList](std::string_view resource, ScrambleForm) -> std::optional<std::string> {
      if (resource.starts_with("InputEn")) return dealList.empty() ? std::nullopt : std::optional(dealList);
      return file;
    };
    levels.SetCurrentLevel(level);
    testing::internal::CaptureStderr();
    board = &world.SceneRoot().template AddChild<Board>();
    log_ += testing::internal::GetCapturedStderr();
    return *board;
  }

  // The open panels' names, bottom first.
  [[nodiscard]] std::vector<std::string> Panels() const {
    std::vector<std::string> names;
    if (!UIManager::Exists()) return names;
    for (UIPanelType type : UIManager::Instance().OpenPanels()) names.emplace_back(PanelTypeName(type));
    return names;
  }
  void ClosePanels() {
    while (UIManager::Exists() && !UIManager::Instance().OpenPanels().empty()) UIManager::Instance().ClosePanel();
  }
  // The out-of-cards offer's reason and the gold cards it names, as the board left them for the panel.
  [[nodiscard]] DoubleCheckType OutReason() const { return UIAddMoves::doubleCheckType; }
  [[nodiscard]] int OutLeft() const { return UIAddMoves::leftCards; }
  // The score the board handed the win on with; -1 before.
  [[nodiscard]] int ScoreAtWin() const { return board->WonWith().value_or(-1); }

  // The level could not be dealt: the board started nothing, counted no play and said once, in the log, that
  // the level cannot be played (the player goes back to the map with a message).
  void ExpectSentBackUnstarted(int level) {
    const std::string line = "level " + std::to_string(level) + " cannot be played";
    std::size_t said = 0;
    for (std::size_t at = log_.find(line); at != std::string::npos; at = log_.find(line, at + 1)) ++said;
    EXPECT_EQ(said, 1u) << log_;
    log_.clear();
    EXPECT_TRUE(board->tableCards.empty());
    EXPECT_TRUE(board->leftCards.empty());
    EXPECT_FALSE(board->CanGameResponse());
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(level), 0);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
  }
  void Tap(CardController& card) { board->OnPress(card.LocalToWorld({0, 0})); }
  void TapStock() { Tap(*board->leftCards.front()); }
  CardController& Table(int index) {
    for (CardController* c : board->tableCards)
      if (c->Index() == index) return *c;
    ADD_FAILURE() << "no table card " << index;
    return *board->tableCards.front();
  }
  [[nodiscard]] int Played(std::string_view clip) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), std::string(clip)));
  }

  // A seeded player: taps any card, draws, undoes and uses every booster at random short intervals, checking
  // the piles with `sound` after each action and after each pause.
  void PlayAtRandom(platform::Random& rnd, int steps, const std::function<void()>& sound) {
    for (int step = 0; step < steps && !board->IsFinish(); ++step) {
      const int what = rnd.Range(0, 20);
      if (what < 9) {
        auto all = board->AllCards();
        if (!all.empty()) Tap(*all[static_cast<std::size_t>(rnd.Range(0, static_cast<int>(all.size())))]);
      } else if (what < 13) {
        if (!board->leftCards.empty()) TapStock();
      } else if (what < 17) {
        board->Undo();
      } else if (what == 17) {
        board->AddJokerToReserveCards({-400, -200});
      } else if (what == 18) {
        board->AddCardsToLeftCards(3);
      } else if (board->CanGameResponse()) {
        if (rnd.Range(0, 2))
          board->UseFireworks({500, -300});
        else
          board->AddLuckCardToReserveCards(static_cast<CardType>(rnd.Range(7, 11)), {300, -100});
      }
      sound();
      Run(rnd.Range(0.0f, 0.45f));
      sound();
    }
  }

  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{20270104};
  engine::World world;
  Board* board = nullptr;
  std::vector<std::string> sounds;
  std::string log_;
};

}  // namespace fh::game
