// A tri-peaks board on a world of its own, with level files served from memory, a seeded random source and
// board links that record what the board asks of the game around it.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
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

// One level file: the grid rows (cell codes), the stock size and the fixed ranks (codes 0..12 for Ace..King,
// 1000 for a joker), stock first.
struct FixtureLevel {
  std::vector<std::vector<int>> rows;
  std::vector<int> tableRanks;
  std::vector<int> stockRanks;
  int targetCombo = 0;
  int leaves = 0;
  int chains = 0;
  int guideSteps = 0;
  int layers = 1;

  [[nodiscard]] std::string Xml() const {
    auto join = [](const std::vector<int>& v) {
      std::string s;
      for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
      return s;
    };
    std::string map;
    for (const auto& r : rows) map += (map.empty() ? "" : ",") + join(r);
    const int perLayer = static_cast<int>(rows.size()) / layers;
    return "<LevelData><handCardCount>" + std::to_string(stockRanks.size()) +
           "</handCardCount><bossCardCount>0</bossCardCount><isUseSave>0</isUseSave><targetCombo>" +
           std::to_string(targetCombo) + "</targetCombo><targetScore>1000</targetScore><kelpMax>" +
           std::to_string(leaves) + "</kelpMax><chainLayer>" + std::to_string(chains) + "</chainLayer><mapSize>" +
           std::to_string(layers) + "," + std::to_string(perLayer) + "," + std::to_string(rows.front().size()) +
           "</mapSize><map>" + map + "</map><fixedCard>" + join(stockRanks) + "|" + join(tableRanks) +
           "</fixedCard><GuideStep>" + std::to_string(guideSteps) + "</GuideStep></LevelData>";
  }
};

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kLevel = 3;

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

  // Starts the level on a fresh board; the opening draw has been made when this returns.
  SolitairePyramid& Start(const FixtureLevel& level, bool waitForOpening = true) {
    auto& levels = LevelDataManager::Instance();
    const std::string xml = level.Xml();
    levels.levelSource = [xml](std::string_view, ScrambleForm) -> std::optional<std::string> { return xml; };
    levels.SetCurrentLevel(kLevel);
    board = &world.SceneRoot().AddChild<SolitairePyramid>();
    if (waitForOpening) Run(1.6f);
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

  // Every card lies in exactly one pile and each pile's cards know where they are.
  void ExpectPilesSound() {
    std::set<const CardController*> seen;
    for (const CardController* c : board->AllCards()) EXPECT_TRUE(seen.insert(c).second) << "a card is in two piles";
    for (const CardController* c : board->tableCards) EXPECT_EQ(c->M().location, CardLocation::Table);
    for (const CardController* c : board->reserveCards) EXPECT_EQ(c->M().location, CardLocation::Reserve1);
  }

  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{20270104};
  engine::World world;
  SolitairePyramid* board = nullptr;
  std::vector<std::string> panels;
  std::vector<std::string> sounds;
  int outReason = -1, outLeft = -1, wins = 0, scoreAtWin = -1;
};

// A row of the grid with cards at the given columns (cell code 1 unless given).
inline std::vector<int> Row(int columns, std::map<int, int> cells) {
  std::vector<int> row(static_cast<std::size_t>(columns), 0);
  for (auto [c, code] : cells) row[static_cast<std::size_t>(c)] = code;
  return row;
}

}  // namespace fh::game
