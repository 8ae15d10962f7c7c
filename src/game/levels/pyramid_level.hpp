// The tri-peaks dialect of the level files, root "LevelData": the parsed definition of one level of the live
// board, and its reader. Elements a file leaves out keep the values of the level read before, except those
// with a default of their own (leaves, grid, fixed deals, guided step, panda settings).
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "game/cardplay/card_model.hpp"
#include "game/levels/level_file.hpp"

namespace fh::game {

struct PyramidLevel {
  int leftCardsCount = 0;     // stock cards
  int jokerCardsCount = 0;    // free jokers
  int isUseExtraReserve = 0;  // read and kept; no rule uses it
  int targetCombo = 0;        // the longest run must reach it; 0 or less for none
  std::array<int, 3> targetScores{};
  int leavesLayer = 0;
  int chainLayer = 0;  // 5 once a level was read without chain layers of its own
  // The cropped grid: layers, rows, columns; cell codes layer by layer, row by row; 0 is no card. The last row
  // and the last column are always empty.
  int layerCount = 0;
  int yCount = 0;
  int xCount = 0;
  std::vector<int> tableCards;
  int tableCardsCount = 0;
  float levelScale = 1.0f;  // at most 1
  // Fixed ranks per deal (0..12 for Ace..King, 1000 for a joker), or none.
  std::optional<std::vector<std::vector<int>>> fixTableData;
  std::optional<std::vector<std::vector<int>>> fixLeftData;
  int guidSteps = 0;
  std::array<int, 4> pandaBoosterAddAmount{3, 3, 3, 3};  // spade, heart, club, diamond
  std::vector<int> pandaBoosterValids;

  [[nodiscard]] int Cell(int layer, int row, int column) const {
    return tableCards[static_cast<std::size_t>(column + xCount * (row + yCount * layer))];
  }
};

inline constexpr int kFixedJoker = 1000;
inline constexpr int kMaxStockCards = 200;  // the stock is numbered from 200 downward

// The card a cell code makes: its type and up to two decorations. Codes outside 1 to 90 give a plain card.
struct CellCard {
  CardType type = CardType::normal;
  std::array<std::optional<CardTop>, 2> tops{};
};
[[nodiscard]] CellCard CardOfCell(int code);

// Star thresholds from one "targetScore": t, t x 1.6 and t x 2.6 in single precision, truncated.
[[nodiscard]] std::array<int, 3> TargetScoresFrom(int targetScore);

struct PyramidReadContext {
  int level = 0;
  int version = 0;  // the "version" preference: from 6 on, panda boosters are off unless a level says so
};

// Reads one file on top of the level read before. Once every check has passed it draws, from the game's random
// source, the ranks that fixed deals leave open: deal by deal, the stock's entries and then the table's. The
// result, or why the file cannot be played.
[[nodiscard]] std::variant<PyramidLevel, LevelError> ParsePyramidLevel(std::string_view text,
                                                                       const PyramidLevel& before,
                                                                       const PyramidReadContext& context);

}  // namespace fh::game
