/*
 * Builds the XML text of one level in a single string, appended from top to bottom: an optional
 * comment, the plain settings, the card grid, the fixed deals and the panda settings. Joined turns
 * a list of numbers into comma-separated text and Element wraps a value in a one-line tag, while
 * the grid, which spans many lines, is appended directly.
 */
#include "game/levels/pyramid_level_writer.hpp"

#include <fmt/format.h>

namespace fh::game {
namespace {

std::string Joined(const std::vector<int>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  return out;
}

void Element(std::string& out, std::string_view name, std::string_view value) {
  out += fmt::format("  <{0}>{1}</{0}>\n", name, value);
}

}  // namespace

std::string WritePyramidLevel(const PyramidLevel& level, const PyramidWriteOptions& options) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  if (!options.comment.empty()) out += fmt::format("<!-- {} -->\n", options.comment);
  out += "<LevelData>\n";
  Element(out, "handCardCount", std::to_string(level.leftCardsCount));
  Element(out, "bossCardCount", std::to_string(level.jokerCardsCount));
  Element(out, "isUseSave", std::to_string(level.isUseExtraReserve));
  Element(out, "targetCombo", std::to_string(level.targetCombo));
  Element(out, "Scores", Joined({level.targetScores.begin(), level.targetScores.end()}));
  Element(out, "kelpMax", std::to_string(level.leavesLayer));
  Element(out, "chainLayer", std::to_string(level.chainLayer));
  Element(out, "mapSize", fmt::format("{},{},{}", level.layerCount, level.yCount, level.xCount));
  // One line per row, a blank line between layers, so the grid reads as drawn.
  out += "  <map>\n";
  for (int l = 0; l < level.layerCount; ++l) {
    if (l > 0) out += "\n";
    for (int r = 0; r < level.yCount; ++r) {
      out += "    ";
      for (int c = 0; c < level.xCount; ++c) {
        // A comma follows each cell but the very last of the whole grid, row and layer ends
        // included, so the map splits as one flat list.
        const bool last = l == level.layerCount - 1 && r == level.yCount - 1 && c == level.xCount - 1;
        out += fmt::format("{:>2}{}", level.Cell(l, r, c), last ? "" : ",");
      }
      out += "\n";
    }
  }
  out += "  </map>\n";
  if (level.fixTableData && level.fixLeftData && !level.fixTableData->empty()) {
    std::string deals;
    for (std::size_t d = 0; d < level.fixTableData->size(); ++d) {
      if (d > 0) deals += "%";
      // Deals are parted by '%', and within one the stock comes before the table: stock 3,7 and
      // table 1,2 give "3,7|1,2". The loop counts table deals, so fixLeftData must hold at least
      // as many.
      deals += Joined((*level.fixLeftData)[d]) + "|" + Joined((*level.fixTableData)[d]);
    }
    Element(out, "fixedCard", deals);
  }
  Element(out, "GuideStep", std::to_string(level.guidSteps));
  constexpr std::string_view kPanda[] = {"PandaBoosterSpade", "PandaBoosterHeart", "PandaBoosterClub",
                                         "PandaBoosterDiamond"};
  // options.level must be the level's real number, since a charge equal to the default is left
  // out: a charge of 3 is omitted at level 100 but written at level 101.
  const int defaultCharge = options.level <= 100 ? 3 : 2;
  for (std::size_t suit = 0; suit < 4; ++suit)
    if (level.pandaBoosterAddAmount[suit] != defaultCharge)
      Element(out, kPanda[suit], std::to_string(level.pandaBoosterAddAmount[suit]));
  Element(out, "PandaBooster", Joined(level.pandaBoosterValids));
  out += "</LevelData>\n";
  return out;
}

}  // namespace fh::game
