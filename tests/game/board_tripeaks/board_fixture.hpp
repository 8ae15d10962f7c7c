// A tri-peaks board on a world of its own, with level files served from memory, a seeded random source and
// the panel stack and the board's own record of what it asked of the game around it.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../cardplay/board_world_fixture.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "game/levels/level_data_manager.hpp"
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

class BoardFixture : public BoardWorldFixture<SolitairePyramid> {
 protected:
  static constexpr int kLevel = 3;

  // Starts the level on a fresh board; the opening draw has been made when this returns.
  SolitairePyramid& Start(const FixtureLevel& level, bool waitForOpening = true) {
    StartBoard(kLevel, level.Xml());
    if (waitForOpening) Run(1.6f);
    return *board;
  }

  // Every card lies in exactly one pile and each pile's cards know where they are.
  void ExpectPilesSound() {
    std::set<const CardController*> seen;
    for (const CardController* c : board->AllCards()) EXPECT_TRUE(seen.insert(c).second) << "a card is in two piles";
    for (const CardController* c : board->tableCards) EXPECT_EQ(c->M().location, CardLocation::Table);
    for (const CardController* c : board->reserveCards) EXPECT_EQ(c->M().location, CardLocation::Reserve1);
  }
};

// A row of the grid with cards at the given columns (cell code 1 unless given).
inline std::vector<int> Row(int columns, std::map<int, int> cells) {
  std::vector<int> row(static_cast<std::size_t>(columns), 0);
  for (auto [c, code] : cells) row[static_cast<std::size_t>(c)] = code;
  return row;
}

}  // namespace fh::game
