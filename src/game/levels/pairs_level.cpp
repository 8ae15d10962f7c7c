/*
 * Reads one pairs level from XML into a PairsLevel, writes such a level back as XML, and converts
 * deal lists between text and card codes. ParsePairsLevel starts from a copy of the level read
 * before, overlays the elements the file has and then checks the merged result, so a file may lean
 * on its predecessor while a failed read leaves that predecessor untouched. The small helpers
 * decode card codes, cell types and scale codes. Nothing here keeps state between calls.
 */
#include "game/levels/pairs_level.hpp"

#include <fmt/format.h>

#include "engine/xml.hpp"

namespace fh::game {
namespace {

constexpr std::size_t kGenEntries = 17;

// An absent element counts as success and leaves the target as it was, which is how inherited
// values and preset defaults survive. The list is parsed into a temporary first, so a malformed
// one does not disturb the target either.
std::optional<LevelError> ReadList(engine::XmlNode root, std::string_view name, const std::string& resource,
                                   std::vector<int>& into) {
  const engine::XmlNode node = root.Child(name);
  if (!node) return std::nullopt;
  auto values = ParseLevelIntList(node.Text());
  if (!values) return LevelError{resource, node.Line(), fmt::format("\"{}\" is not a list of integers", name)};
  into = std::move(*values);
  return std::nullopt;
}

std::optional<LevelError> ReadInt(engine::XmlNode root, std::string_view name, const std::string& resource, int& into) {
  const engine::XmlNode node = root.Child(name);
  if (!node) return std::nullopt;
  auto value = ParseLevelInt(node.Text());
  if (!value) return LevelError{resource, node.Line(), fmt::format("\"{}\" is not an integer", name)};
  into = *value;
  return std::nullopt;
}

}  // namespace

// Codes start at 1, so the thirteenth card of a suit has remainder 0 and is mapped back: 13 gives
// 13, 14 gives 1, 26 gives 13.
int RankOfCode(int code) {
  const int rank = code % 13;
  return rank == 0 ? 13 : rank;
}

// Subtracting 1 first keeps the thirteenth card in its own suit: 13 gives 12 / 13 = 0, while 14
// gives 13 / 13 = 1.
CardKind KindOfCode(int code) { return static_cast<CardKind>((code - 1) / 13); }

// Types 3 and 6 to 9 take no card yet have a decoration in TopOfCell, so a cell refused here need
// not be blank.
bool CellTakesCard(int cellType) { return !(cellType == 0 || cellType == 3 || (cellType >= 6 && cellType <= 9)); }

// Types 1 and 10 reach the default although CellTakesCard accepts them: they hold a card without
// decoration.
std::optional<CardTop> TopOfCell(int cellType) {
  switch (cellType) {
    case 2:
      return CardTop::UpperTriangle;
    case 3:
      return CardTop::LowerTriangle;
    case 4:
      return CardTop::RemoveLetter;
    case 5:
      return CardTop::Letter;
    case 6:
      return CardTop::Spade;
    case 7:
      return CardTop::Heart;
    case 8:
      return CardTop::Club;
    case 9:
      return CardTop::Diamond;
    case 11:
      return CardTop::RemoveLetterRed;
    case 12:
      return CardTop::LetterRed;
    case 13:
      return CardTop::Bandage;
    case 14:
      return CardTop::MossGreen;
    case 15:
      return CardTop::VineGreen;
    case 16:
      return CardTop::MossRed;
    case 17:
      return CardTop::VineRed;
    case 18:
      return CardTop::Leaves;
    default:
      return std::nullopt;
  }
}

float PairsScaleOf(int scaleCode) {
  constexpr float kSteps[] = {1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f};
  // Codes 0 to 6 index the steps and codes above 10 are percentages, so 85 gives 0.85. Negative
  // codes and 7 to 10 fall through to full size.
  if (scaleCode >= 0 && scaleCode <= 6) return kSteps[scaleCode];
  if (scaleCode > 10) return static_cast<float>(scaleCode) / 100.0f;
  return 1.0f;
}

std::variant<PairsLevel, LevelError> ParsePairsLevel(std::string_view text, const PairsLevel& before,
                                                     const PairsReadContext& context) {
  const std::string resource = PairsLevelResource(context.level);
  engine::XmlError xmlError;
  const auto document = engine::XmlDocument::Parse(text, &xmlError);
  if (!document) return LevelError{resource, xmlError.line, "not well-formed XML: " + xmlError.reason};
  const engine::XmlNode root = document->Root();
  if (root.Name() != "Root") return LevelError{resource, root.Line(), "the root element is not \"Root\""};

  PairsLevel level = before;
  std::vector<int> cells;
  bool hasCells = false;
  if (root.Child("LevelData")) {
    if (auto e = ReadList(root, "LevelData", resource, cells)) return *e;
    hasCells = true;
  }
  if (hasCells) {
    // The division drops an incomplete last row: 23 values make 3 rows and the final 2 are
    // ignored.
    level.levelCards.assign(cells.size() / 7, {});
    for (std::size_t r = 0; r < level.levelCards.size(); ++r)
      std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(r * 7), 7, level.levelCards[r].begin());
  }
  if (auto e = ReadList(root, "StageData", resource, level.levelConfigs)) return *e;
  if (auto e = ReadList(root, "GenData", resource, level.levelGens)) return *e;
  if (auto e = ReadInt(root, "PreData", resource, level.preTotalCardCount)) return *e;
  // Cleared before the read because ReadInt leaves the target alone when the element is absent;
  // otherwise the guided step of the level before would carry over.
  level.guidSteps = 0;
  if (auto e = ReadInt(root, "GuideStep", resource, level.guidSteps)) return *e;
  level.leavesLayer = 0;
  if (auto e = ReadInt(root, "LeavesLayer", resource, level.leavesLayer)) return *e;
  constexpr std::string_view kPanda[] = {"PandaBoosterSpade", "PandaBoosterHeart", "PandaBoosterClub",
                                         "PandaBoosterDiamond"};
  for (std::size_t suit = 0; suit < 4; ++suit) {
    level.pandaBoosterAddAmount[suit] = context.level <= 100 ? 3 : 2;
    if (auto e = ReadInt(root, kPanda[suit], resource, level.pandaBoosterAddAmount[suit])) return *e;
  }
  // A "PandaBooster" list replaces these four defaults as a whole, not entry by entry.
  level.pandaBoosterValids.assign(4, context.version < 6 ? 1 : 0);
  if (auto e = ReadList(root, "PandaBooster", resource, level.pandaBoosterValids)) return *e;

  // What a playable file needs, judged on the merged values.
  auto lineOf = [&](std::string_view name) { return root.Child(name).Line(); };
  if (level.levelCards.size() < 3)
    return LevelError{resource, lineOf("LevelData"), "\"LevelData\" needs at least three rows of 7"};
  // Inherited entries count too: 12 carried over from level 144 are too few for level 145, which
  // then has to bring its own 14.
  const std::size_t configsNeeded = context.level > 144 ? 14 : 12;
  if (level.levelConfigs.size() < configsNeeded)
    return LevelError{resource, lineOf("StageData"), fmt::format("\"StageData\" needs {} entries", configsNeeded)};
  if (level.levelGens.size() < kGenEntries)
    return LevelError{resource, lineOf("GenData"), "\"GenData\" needs 17 entries"};
  // Only the value 1 admits a suit or rank. Entries 0 to 3 and 4 to 16 are tested apart, because a
  // card needs one of each.
  const auto admits = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (level.levelGens[i] == 1) return true;
    return false;
  };
  if (!admits(0, 4) || !admits(4, kGenEntries))
    return LevelError{resource, lineOf("GenData"), "\"GenData\" admits no suit or no rank"};
  // Comes after the row check, since indexing row 0 relies on it. It also runs for inherited rows.
  level.levelScale = PairsScaleOf(level.levelCards[0][5]);
  return level;
}

std::string FormatPairsLevel(const PairsLevel& level, std::string_view comment) {
  auto join = [](const auto& values) {
    std::string out;
    for (int v : values) out += fmt::format("{},", v);
    if (!out.empty()) out.pop_back();
    return out;
  };
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  if (!comment.empty()) text += fmt::format("<!-- {} -->\n", comment);
  text += "<Root>\n  <LevelData>\n";
  // The comma after each row but the last makes the rows one continuous list, as ReadList expects.
  for (std::size_t r = 0; r < level.levelCards.size(); ++r)
    text += "    " + join(level.levelCards[r]) + (r + 1 < level.levelCards.size() ? ",\n" : "\n");
  text += "  </LevelData>\n";
  text += fmt::format("  <StageData>{}</StageData>\n", join(level.levelConfigs));
  text += fmt::format("  <GenData>{}</GenData>\n", join(level.levelGens));
  text += fmt::format("  <PreData>{}</PreData>\n", level.preTotalCardCount);
  // A zero can be left out because the reader resets this value first. "PreData" is written even
  // when 0, since an absent one would inherit.
  if (level.guidSteps > 0) text += fmt::format("  <GuideStep>{}</GuideStep>\n", level.guidSteps);
  if (level.leavesLayer > 0) text += fmt::format("  <LeavesLayer>{}</LeavesLayer>\n", level.leavesLayer);
  return text + "</Root>\n";
}

// Codes 5 and 18 give "{0,5,18,}". The leading 0 and the empty item after the last comma are the
// two ends that ParseDealListLine discards.
std::string FormatDealListLine(const std::vector<int>& codes) {
  std::string line = "{0,";
  for (int c : codes) line += fmt::format("{},", c);
  return line + "}";
}

std::optional<std::vector<int>> ParseDealListLine(std::string_view line) {
  std::vector<int> codes;
  const std::size_t open = line.find('{');
  const std::size_t close = line.find('}');
  if (open == std::string_view::npos || close == 0) return codes;
  if (close != std::string_view::npos && close < open) return codes;
  // Without a closing brace the list runs to the end of the line.
  std::string_view inside = line.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
  std::vector<std::string_view> items;
  while (true) {
    const std::size_t comma = inside.find(',');
    items.push_back(inside.substr(0, comma));
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  // Needs both ends plus two items between them: "{0,5,}" splits into three items and so reads as
  // empty.
  if (items.size() < 4) return codes;
  // The first and last items are never parsed: "{0,5,0,18,}" gives 5 and 18, while in "{0,5,18,7}"
  // the 7 is the last item and is dropped.
  for (std::size_t i = 1; i + 1 < items.size(); ++i) {
    auto value = ParseLevelInt(items[i]);
    if (!value) return std::nullopt;
    if (*value != 0) codes.push_back(*value);
  }
  return codes;
}

}  // namespace fh::game
