// A pairs board on a world of its own, with its level file and fixed deal served from memory, a seeded random
// source and board links that record what the board asks of the game around it.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/core_hooks.hpp"
#include "game/core/game_switches.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/level_hooks.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

// One table cell: its type (1 plain, 2 upper half, 3 lower half, 4 letter opener, 5 letter, 6..9 suit fill,
// 13 bandage, 14 green moss, 15 green vine, 18 leaves), its place in design space and its tilt.
struct Cell {
  int type = 1;
  float x = 0, y = 0;
  int angle = 0;
};

struct MatchLevel {
  std::vector<Cell> cells;
  std::vector<int> deal;  // card codes, table cells that take a card first, then the stock
  int turnovers = 0;
  int leaves = 0;
  int guideSteps = 0;

  [[nodiscard]] std::string Xml() const {
    std::string rows = "0,0,0,0,0,0,0,";
    for (const Cell& c : cells)
      rows += std::to_string(c.type) + ",0,0," + std::to_string(static_cast<int>(c.y) + 360) + "," +
              std::to_string(static_cast<int>(c.x) + 640) + "," + std::to_string(c.angle) + ",0,";
    rows += "0,0,0,0,0,0,0";
    return "<Root><LevelData>" + rows + "</LevelData><StageData>0,0,0," + std::to_string(turnovers) +
           ",0,0,0,0,0,100,200,300,0,1</StageData><GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData>"
           "<PreData>0</PreData><GuideStep>" +
           std::to_string(guideSteps) + "</GuideStep><LeavesLayer>" + std::to_string(leaves) + "</LeavesLayer></Root>";
  }
  [[nodiscard]] std::string List() const {
    std::string line = "{0,";
    for (int c : deal) line += std::to_string(c) + ",";
    return line + "}\n";
  }
};

// Codes: rank + 13 x suit (spade 0, heart 1, club 2, diamond 3); 53 a joker.
constexpr int Spade(int rank) { return rank; }
constexpr int Heart(int rank) { return rank + 13; }
constexpr int Club(int rank) { return rank + 26; }
constexpr int Diamond(int rank) { return rank + 39; }
constexpr int kJoker = 53;

class MatchFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kLevel = 5;

  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.assets = &assets;
    engine::InstallContext(ctx);
    ResetCoreHooks();
    LevelHooks::Reset();
    ResetBoardLinks();
    auto& links = BoardLinks();
    links.openPanel = [this](std::string_view panel, const std::string&) { panels.emplace_back(panel); };
    links.setOutOfCardsReason = [this](int reason, int left) {
      outReason = reason;
      outLeft = left;
    };
    links.showGameWin = [this] {
      ++wins;
      scoreAtWin = board->Score();
    };
    CardSoundListener() = [this](std::string_view clip) { sounds.emplace_back(clip); };
  }
  void TearDown() override {
    if (board) board->Destroy();
    world.Step(kFrame);
    CardSoundListener() = nullptr;
    ResetBoardLinks();
    SingletonRegistry::ResetAll();
    LevelHooks::Reset();
    ResetCoreHooks();
    GameSwitches::ResetAll();
    engine::UninstallContext();
  }

  // Starts the level on a fresh board and waits until it takes taps.
  SolitaireMatch& Start(const MatchLevel& level) {
    auto& levels = LevelDataManager::Instance();
    const std::string xml = level.Xml(), list = level.List();
    levels.levelSource = [xml, list](std::string_view resource, ScrambleForm) -> std::optional<std::string> {
      return resource.starts_with("InputEn") ? list : xml;
    };
    levels.isPyrimad = false;
    levels.SetCurrentLevel(kLevel);
    board = &world.SceneRoot().AddChild<SolitaireMatch>();
    Run(2.5f);
    return *board;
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
  [[nodiscard]] static std::vector<UserAction> Actions() {
    std::vector<UserAction> out;
    for (const auto& r : SolitaireMatchUndo::Records()) out.push_back(r->userAction);
    return out;
  }

  // Every card lies in exactly one pile (the removed pile included) and each pile's cards know where they are.
  void ExpectPilesSound() {
    std::set<const CardController*> seen;
    for (const CardController* c : board->AllCards()) EXPECT_TRUE(seen.insert(c).second) << "a card is in two piles";
    for (const CardController* c : board->matchedCards) EXPECT_TRUE(seen.insert(c).second) << "removed and in play";
    for (const CardController* c : board->tableCards) EXPECT_EQ(c->M().location, CardLocation::Table);
    for (const CardController* c : board->reserveCards) EXPECT_EQ(c->M().location, CardLocation::Reserve1);
  }

  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{20270104};
  engine::World world;
  SolitaireMatch* board = nullptr;
  std::vector<std::string> panels;
  std::vector<std::string> sounds;
  int outReason = -1, outLeft = -1, wins = 0, scoreAtWin = -1;
};

// Cards in a row, 130 apart, none overlapping.
inline std::vector<Cell> RowOf(int n, float y = 0, int type = 1) {
  std::vector<Cell> cells;
  for (int i = 0; i < n; ++i) cells.push_back({type, -260.0f + 130.0f * static_cast<float>(i), y, 0});
  return cells;
}

}  // namespace fh::game
