// The pairs dialect of the level files, root "Root", for the second board mode, and its fixed deal lists.
// Elements a file leaves out keep the values of the level read before, except the guided step, the leaves and
// the panda settings, which have defaults of their own.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/cardplay/card_model.hpp"
#include "game/levels/level_file.hpp"

namespace fh::game {

struct PairsLevel {
  // "LevelData" rows of 7: row 0 is a header (column 5 the scale code), the last row is not read, the rows
  // between are table cards: column 0 the cell type, 3 the vertical and 4 the horizontal position, 5 the angle.
  std::vector<std::array<int, 7>> levelCards;
  std::vector<int> levelConfigs;  // "StageData": 3 turnover cards, 9..11 star scores, 13 deck copies above 144
  std::vector<int> levelGens;     // "GenData": 0..3 suit flags (club, spade, heart, diamond), 4..16 rank flags
  int preTotalCardCount = 0;      // "PreData": cards in the deal, 0 or less for automatic
  int guidSteps = 0;
  int leavesLayer = 0;
  std::array<int, 4> pandaBoosterAddAmount{3, 3, 3, 3};
  std::vector<int> pandaBoosterValids;
  float levelScale = 1.0f;  // from the scale code of row 0
};

inline constexpr int kPairsJokerCode = 53;
inline constexpr int kPairsLuckyRedCode = 54;
inline constexpr int kPairsLuckyBlackCode = 55;
// A deal list shorter than this leaves the shuffled deck in place.
inline constexpr std::size_t kMinDealListCodes = 11;

struct PairsReadContext {
  int level = 0;
  int version = 0;
};

[[nodiscard]] std::variant<PairsLevel, LevelError> ParsePairsLevel(std::string_view text, const PairsLevel& before,
                                                                   const PairsReadContext& context);

// Rank and suit of a card code: rank c mod 13 (0 is the King), suit (c - 1) div 13.
[[nodiscard]] int RankOfCode(int code);
[[nodiscard]] CardKind KindOfCode(int code);
// Whether a table cell of this type takes a card of the deal.
[[nodiscard]] bool CellTakesCard(int cellType);
// The decoration of a table cell type, if any.
[[nodiscard]] std::optional<CardTop> TopOfCell(int cellType);
// The scale of a level from its scale code.
[[nodiscard]] float PairsScaleOf(int scaleCode);

// The file text of a pairs level, which ParsePairsLevel reads back to the same values; `comment` becomes an
// XML comment after the declaration (left out when empty). The panda settings are left to their defaults.
[[nodiscard]] std::string FormatPairsLevel(const PairsLevel& level, std::string_view comment);
// One deal list line "{0,code,code,...,}" for these codes.
[[nodiscard]] std::string FormatDealListLine(const std::vector<int>& codes);

// The codes of one deal list line "{marker,code,code,...,}": the items between the first and the last, without
// zeros; empty when the line has no such list. Nothing when an item is not an integer.
[[nodiscard]] std::optional<std::vector<int>> ParseDealListLine(std::string_view line);

}  // namespace fh::game
