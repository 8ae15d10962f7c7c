// A pairs board on a world of its own, with its level file and fixed deal served from memory, a seeded random
// source; what the board asks of the game around it is read where it lands.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../cardplay/board_world_fixture.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "game/levels/level_data_manager.hpp"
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

class MatchFixture : public BoardWorldFixture<SolitaireMatch> {
 protected:
  static constexpr int kLevel = 5;

  // Starts the level on a fresh board and waits until it takes taps.
  SolitaireMatch& Start(const MatchLevel& level) {
    LevelDataManager::Instance().isPyrimad = false;
    StartBoard(kLevel, level.Xml(), level.List());
    Run(2.5f);
    return *board;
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
};

// Cards in a row, 130 apart, none overlapping.
inline std::vector<Cell> RowOf(int n, float y = 0, int type = 1) {
  std::vector<Cell> cells;
  for (int i = 0; i < n; ++i) cells.push_back({type, -260.0f + 130.0f * static_cast<float>(i), y, 0});
  return cells;
}

}  // namespace fh::game
