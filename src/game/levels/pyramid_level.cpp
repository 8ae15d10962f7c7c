/*
 * Turns the XML of one tri-peaks level into a PyramidLevel that the deal code can index without
 * further bounds checks. ParsePyramidLevel copies the level read before, lets a Reader overlay and
 * range-check single elements, crops the card grid and derives its scale, then parses the fixed
 * deals. Random ranks are drawn last, so a rejected file consumes no draws. CardOfCell and
 * TargetScoresFrom are the lookups that give cell codes and a single score their meaning.
 */
#include "game/levels/pyramid_level.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "engine/xml.hpp"
#include "game/levels/level_random.hpp"

namespace fh::game {
namespace {

using T = CardTop;
using CT = CardType;

// Cell codes 2k - 1 and 2k make entry k - 1.
constexpr CellCard kCellCards[] = {
    {CT::normal, {}},
    {CT::gold, {}},
    {CT::joker, {}},
    {CT::normal, {T::Bandage}},
    {CT::gold, {T::Bandage}},
    {CT::normal, {T::KeyGray}},
    {CT::normal, {T::LockGray}},
    {CT::gold, {T::LockGray}},
    {CT::normal, {T::KeyBlue}},
    {CT::normal, {T::LockBlue}},
    {CT::gold, {T::LockBlue}},
    {CT::normal, {T::KeyGreen}},
    {CT::normal, {T::LockGreen}},
    {CT::gold, {T::LockGreen}},
    {CT::normal, {T::KeyRed}},
    {CT::normal, {T::LockRed}},
    {CT::gold, {T::LockRed}},
    {CT::normal, {T::KeyPurple}},
    {CT::normal, {T::LockPurple}},
    {CT::gold, {T::LockPurple}},
    {CT::normal, {T::MossGreen}},
    {CT::normal, {T::VineGreen}},
    {CT::gold, {T::VineGreen}},
    {CT::normal, {T::MossRed}},
    {CT::normal, {T::VineRed}},
    {CT::gold, {T::VineRed}},
    {CT::normal, {T::Add}},
    {CT::normal, {T::Subtract}},
    {CT::normal, {T::Chain}},
    {CT::gold, {T::Chain}},
    {CT::normal, {T::Leaves}},
    {CT::gold, {T::Leaves}},
    {CT::normal, {T::Lucky}},
    {CT::gold, {T::Lucky}},
    {CT::blue, {T::Lucky}},
    {CT::gold, {T::MossGreen}},
    {CT::gold, {T::MossRed}},
    {CT::normal, {T::Add, T::MossGreen}},
    {CT::normal, {T::Subtract, T::MossGreen}},
    {CT::normal, {T::Add, T::MossRed}},
    {CT::normal, {T::Subtract, T::MossRed}},
    {CT::normal, {T::Add, T::VineGreen}},
    {CT::normal, {T::Subtract, T::VineGreen}},
    {CT::normal, {T::Add, T::VineRed}},
    {CT::normal, {T::Subtract, T::VineRed}},
};
// 45 entries at two codes each cover exactly the codes 1 to 90 that CardOfCell lets through; a new
// entry means raising that bound as well.
static_assert(std::size(kCellCards) == 45);

constexpr int kMaxGridSide = 99;  // the crop searches rows and columns below 100
// Together with the side limit this caps a grid at 16 x 99 x 99 = 156,816 cells, so the index
// arithmetic stays well inside an int.
constexpr int kMaxLayers = 16;
// What the board can show. Below this card scale a rank can no longer be read (the largest levels play at
// about 0.75), and a table of more cards than two decks buries them under one another and slows every
// face-up pass, which compares each pair of cards (the fullest level has 45).
constexpr float kMinLevelScale = 0.6f;
constexpr int kMaxTableCards = 104;

// Reads the elements of one file, remembering which element is at fault.
class Reader {
 public:
  // Int, List and Fail return false after storing the error, and the caller then hands it on with
  // TakeError. That call moves the error out, so it is meant to be made once, right after a
  // failure.
  Reader(engine::XmlNode root, std::string resource) : root_(root), resource_(std::move(resource)) {}

  [[nodiscard]] engine::XmlNode Element(std::string_view name) const { return root_.Child(name); }

  // An integer element: untouched when absent; false with the error set when malformed or out of range.
  bool Int(std::string_view name, int& into, int low, int high) {
    const engine::XmlNode node = Element(name);
    if (!node) return true;
    const auto value = ParseLevelInt(node.Text());
    if (!value) return Fail(node, fmt::format("\"{}\" is not an integer", name));
    if (*value < low || *value > high) return Fail(node, fmt::format("\"{}\" is outside {} to {}", name, low, high));
    // Written only after the format and range checks, so a failed read leaves the earlier value in
    // place.
    into = *value;
    return true;
  }
  // A list element; nothing when absent.
  bool List(std::string_view name, std::optional<std::vector<int>>& into) {
    const engine::XmlNode node = Element(name);
    if (!node) return true;
    // Overwrites the target even on failure, leaving it empty. Callers pass a fresh optional, so
    // an empty one after a true result means the element is absent.
    into = ParseLevelIntList(node.Text());
    if (!into) return Fail(node, fmt::format("\"{}\" is not a list of integers", name));
    return true;
  }
  bool Fail(engine::XmlNode node, std::string reason) {
    error_ = LevelError{resource_, node ? node.Line() : 0, std::move(reason)};
    return false;
  }
  LevelError TakeError() { return std::move(error_); }
  [[nodiscard]] const std::string& Resource() const { return resource_; }

 private:
  engine::XmlNode root_;
  std::string resource_;
  LevelError error_;
};

// A fixed deal as written: "random", or the codes given for the stock and for the table.
struct WrittenDeal {
  bool random = false;
  std::vector<int> stock;
  std::vector<int> table;
};

// Accepts the codes that the deal code can turn into a rank or a joker; any other number would end
// up as a rank outside 1 to 13.
bool IsFixedCode(int code) { return (code >= 0 && code <= 12) || code == kFixedJoker; }

// Fits a written row to exactly count entries: surplus codes are dropped and missing ones drawn.
// With 3 and 1000 written and a count of 4, the row is 3, 1000 and two draws. The draws are codes
// from 0 to 12, not ranks from 1, and so never a joker.
std::vector<int> FillRow(const std::vector<int>& written, int count) {
  std::vector<int> row(static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t k = 0; k < row.size(); ++k) row[k] = k < written.size() ? written[k] : DrawBetween(0, 12);
  return row;
}

}  // namespace

// Integer division pairs the codes: 3 and 4 both give entry 1, and 90 gives 89 / 2 = 44, the last
// one. The range check also keeps 0 and negative codes from indexing the table.
CellCard CardOfCell(int code) {
  if (code < 1 || code > 90) return {};
  return kCellCards[(code - 1) / 2];
}

// The products are rounded to float before truncation, and that matters: 1000 gives 1600 and 2600,
// while the same float factor multiplied in double would fall just below 2600 and truncate to
// 2599.
std::array<int, 3> TargetScoresFrom(int targetScore) {
  const float t = static_cast<float>(targetScore);
  const float two = t * 1.6f;
  const float three = t * 2.6f;
  return {targetScore, static_cast<int>(two), static_cast<int>(three)};
}

std::variant<PyramidLevel, LevelError> ParsePyramidLevel(std::string_view text, const PyramidLevel& before,
                                                         const PyramidReadContext& context) {
  const std::string resource = PyramidLevelResource(context.level);
  engine::XmlError xmlError;
  const auto document = engine::XmlDocument::Parse(text, &xmlError);
  if (!document) return LevelError{resource, xmlError.line, "not well-formed XML: " + xmlError.reason};
  const engine::XmlNode root = document->Root();
  if (root.Name() != "LevelData") return LevelError{resource, root.Line(), "the root element is not \"LevelData\""};

  Reader in(root, resource);
  // Work happens on a copy, so returning an error at any point below leaves the caller's level as
  // it was.
  PyramidLevel level = before;
  constexpr int kAny = 1'000'000'000;
  if (!in.Int("handCardCount", level.leftCardsCount, 0, kMaxStockCards)) return in.TakeError();
  if (!in.Int("bossCardCount", level.jokerCardsCount, 0, 99)) return in.TakeError();
  if (!in.Int("isUseSave", level.isUseExtraReserve, -kAny, kAny)) return in.TakeError();
  if (!in.Int("targetCombo", level.targetCombo, -kAny, kAny)) return in.TakeError();
  int targetScore = 0;
  // Without this element the inherited thresholds stay. The upper limit of 100,000,000 keeps the
  // highest threshold near 260,000,000, which fits an int.
  if (in.Element("targetScore")) {
    if (!in.Int("targetScore", targetScore, 0, 100'000'000)) return in.TakeError();
    level.targetScores = TargetScoresFrom(targetScore);
  }
  std::optional<std::vector<int>> scores;
  if (!in.List("Scores", scores)) return in.TakeError();
  // Read after "targetScore", so three explicit scores win when a file has both.
  if (scores) {
    if (scores->size() != 3) return LevelError{resource, in.Element("Scores").Line(), "\"Scores\" needs three values"};
    std::copy(scores->begin(), scores->end(), level.targetScores.begin());
  }
  level.leavesLayer = 0;
  if (!in.Int("kelpMax", level.leavesLayer, 0, 99)) return in.TakeError();
  if (!in.Int("chainLayer", level.chainLayer, 0, 99)) return in.TakeError();
  // An inherited or written 0 becomes 5, and that 5 is then what the next level inherits.
  if (level.chainLayer == 0) level.chainLayer = 5;

  // The grid, cropped to the rows and columns that hold cards plus one empty row and column.
  std::optional<std::vector<int>> size;
  if (!in.List("mapSize", size)) return in.TakeError();
  if (!size) return LevelError{resource, 0, "there is no \"mapSize\""};
  const engine::XmlNode sizeNode = in.Element("mapSize");
  if (size->size() != 3) return LevelError{resource, sizeNode.Line(), "\"mapSize\" needs layers, rows and columns"};
  const int layers = (*size)[0], rows = (*size)[1], columns = (*size)[2];
  // Checked before the sizes are multiplied or used as divisors and loop bounds.
  if (layers < 1 || layers > kMaxLayers || rows < 1 || rows > kMaxGridSide || columns < 1 || columns > kMaxGridSide)
    return LevelError{resource, sizeNode.Line(), "\"mapSize\" is outside the grids a level can have"};
  std::optional<std::vector<int>> cells;
  if (!in.List("map", cells)) return in.TakeError();
  if (!cells) return LevelError{resource, 0, "there is no \"map\""};
  const engine::XmlNode mapNode = in.Element("map");
  // Cells beyond this number are ignored; only too few are an error.
  const std::size_t needed = static_cast<std::size_t>(layers) * rows * columns;
  if (cells->size() < needed)
    return LevelError{resource, mapNode.Line(),
                      fmt::format("\"map\" has {} cells where the grid needs {}", cells->size(), needed)};
  auto source = [&](int l, int r, int c) { return (*cells)[static_cast<std::size_t>(c + columns * (r + rows * l))]; };
  // The minima start above any valid index, at most 98, so the first card found replaces them. One
  // bounding box covers all layers, which keeps the layers aligned with each other after cropping.
  int minRow = 100, minColumn = 100, maxRow = 0, maxColumn = 0, count = 0;
  for (int l = 0; l < layers; ++l) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        if (source(l, r, c) == 0) continue;
        ++count;
        minRow = std::min(minRow, r);
        maxRow = std::max(maxRow, r);
        minColumn = std::min(minColumn, c);
        maxColumn = std::max(maxColumn, c);
      }
    }
  }
  // Has to come before the crop, since without a card the minima would still be 100 and the sizes
  // below negative.
  if (count == 0) return LevelError{resource, mapNode.Line(), "\"map\" has no card"};
  if (count > kMaxTableCards)
    return LevelError{resource, mapNode.Line(),
                      fmt::format("\"map\" has {} cards where the board holds at most {}", count, kMaxTableCards)};
  level.layerCount = layers;
  // The last index minus the first plus 1 is the occupied span, and 1 more adds the empty row:
  // cards in rows 2 to 5 give a yCount of 5.
  level.yCount = maxRow - minRow + 2;
  level.xCount = maxColumn - minColumn + 2;
  level.tableCardsCount = count;
  level.tableCards.assign(static_cast<std::size_t>(layers) * level.yCount * level.xCount, 0);
  for (int l = 0; l < layers; ++l) {
    for (int r = 0; r < level.yCount; ++r) {
      for (int c = 0; c < level.xCount; ++c) {
        const int sr = r + minRow, sc = c + minColumn;
        // The added row or column can lie past the source grid, where the cell keeps the 0 from
        // assign. Inside the grid it is empty anyway, because it lies beyond the last card.
        if (sr < rows && sc < columns)
          level.tableCards[static_cast<std::size_t>(c + level.xCount * (r + level.yCount * l))] = source(l, sr, sc);
      }
    }
  }
  // The inner division is between integers: an xCount of 19 gives 52 and a width factor above 1,
  // while 20 gives 50 and 100 / 101, about 0.99. Width therefore starts to shrink the cards at 20
  // columns, and height at 7 rows with about 0.96.
  const float w = static_cast<float>(2 * (1000 / level.xCount)) / 101.0f;
  const float h = 472.0f / static_cast<float>(level.yCount) * 2.0f / 141.0f;
  level.levelScale = std::min({1.0f, w, h});
  // Allows an xCount up to 32 (about 0.61) and a yCount up to 11 (about 0.61); 33 columns or 12
  // rows fall below the limit. The message subtracts the empty row and column again.
  if (level.levelScale < kMinLevelScale)
    return LevelError{resource, mapNode.Line(),
                      fmt::format("the cards cover {} x {} cells (rows x columns), more than the board can show",
                                  level.yCount - 1, level.xCount - 1)};

  level.guidSteps = 0;
  if (!in.Int("GuideStep", level.guidSteps, 0, kAny)) return in.TakeError();
  constexpr std::string_view kPanda[] = {"PandaBoosterSpade", "PandaBoosterHeart", "PandaBoosterClub",
                                         "PandaBoosterDiamond"};
  for (std::size_t suit = 0; suit < 4; ++suit) {
    level.pandaBoosterAddAmount[suit] = context.level <= 100 ? 3 : 2;
    if (!in.Int(kPanda[suit], level.pandaBoosterAddAmount[suit], 0, 999)) return in.TakeError();
  }
  std::optional<std::vector<int>> valids;
  if (!in.List("PandaBooster", valids)) return in.TakeError();
  // Unlike most settings this one is never inherited: it is either the file's list or four equal
  // defaults.
  level.pandaBoosterValids = valids ? *valids : std::vector<int>(4, context.version < 6 ? 1 : 0);

  // Fixed deals: every check first, then the draws for the ranks a deal leaves open.
  std::vector<WrittenDeal> deals;
  if (const engine::XmlNode fixed = in.Element("fixedCard"); fixed && !TrimBlanks(fixed.Text()).empty()) {
    // Holds the text for the whole loop, because the views cut from it below point into this
    // string.
    const std::string all = fixed.Text();
    std::string_view rest = all;
    while (true) {
      const std::size_t cut = rest.find('%');
      // Deals are separated by a percent sign. Blank parts are skipped and take no number, so a
      // trailing separator adds no deal and the index in an error message counts only real ones.
      const std::string_view part = TrimBlanks(rest.substr(0, cut));
      if (!part.empty()) {
        WrittenDeal deal;
        // The word anywhere in a part makes the whole deal random, and codes next to it are
        // neither checked nor used.
        deal.random = part.find("random") != std::string_view::npos;
        if (!deal.random) {
          const std::size_t bar = part.find('|');
          if (bar == std::string_view::npos)
            return LevelError{resource, fixed.Line(), fmt::format("fixed deal {} has no \"|\"", deals.size())};
          // The stock's codes stand before the bar and the table's after it. A blank half stays
          // empty, so all its ranks are drawn later: "3,4|" fixes two stock cards and leaves the
          // table open.
          for (auto [half, into] : {std::pair{part.substr(0, bar), &deal.stock}, {part.substr(bar + 1), &deal.table}}) {
            if (TrimBlanks(half).empty()) continue;
            auto codes = ParseLevelIntList(half);
            if (!codes || !std::all_of(codes->begin(), codes->end(), IsFixedCode))
              return LevelError{resource, fixed.Line(),
                                fmt::format("fixed deal {} holds a code that is not 0 to 12 or 1000", deals.size())};
            *into = std::move(*codes);
          }
        }
        deals.push_back(std::move(deal));
      }
      if (cut == std::string_view::npos) break;
      rest.remove_prefix(cut + 1);
    }
  }
  // Dropped even when the file has no fixed deals, so those of the level before cannot be applied
  // to a different grid.
  level.fixTableData.reset();
  level.fixLeftData.reset();
  if (!deals.empty()) {
    level.fixTableData.emplace();
    level.fixLeftData.emplace();
    for (const WrittenDeal& deal : deals) {
      // Both lists grow together, which lets the deal code test only the number of table deals
      // before indexing either. Each row gets the length of the final stock or table count, so
      // every card has an entry. Stock before table is also the order of the draws.
      level.fixLeftData->push_back(FillRow(deal.random ? std::vector<int>{} : deal.stock, level.leftCardsCount));
      level.fixTableData->push_back(FillRow(deal.random ? std::vector<int>{} : deal.table, level.tableCardsCount));
    }
  }
  return level;
}

}  // namespace fh::game
