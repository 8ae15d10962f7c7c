// The pairs reader's cache, its fixed deal lists, and the deal of whole decks made from a parsed level.
#include <fmt/format.h>

#include <variant>

#include "game/levels/level_data_manager.hpp"
#include "game/levels/level_random.hpp"

namespace fh::game {
namespace {

constexpr int kCopiesFromStageAbove = 144;
constexpr int kMaxDealCards = 1040;  // twenty decks: far above what a shipped level deals (at most 100)  // above this
                                     // level "StageData" entry 13 gives the deck copies
constexpr int kHighestCode = kPairsLuckyBlackCode;

// The suits and ranks "GenData" admits, in entry order: club, spade, heart, diamond; then Ace to King.
constexpr CardKind kGenSuits[] = {CardKind::club, CardKind::spade, CardKind::heart, CardKind::diamond};

// Lists one copy of the deck, rank by rank. Entries 0 to 3 switch the suits and entries 4 to 16
// the ranks Ace to King, so `gens` needs at least 17 entries; only a 1 admits. A code is the rank
// plus 13 times the suit's value: rank 3 in a suit of value 2 is 29.
std::vector<int> DeckOf(const std::vector<int>& gens) {
  std::vector<int> deck;
  for (int rank = 1; rank <= 13; ++rank) {
    if (gens[static_cast<std::size_t>(rank + 3)] != 1) continue;
    for (std::size_t s = 0; s < 4; ++s) {
      if (gens[s] == 1) deck.push_back(rank + 13 * static_cast<int>(kGenSuits[s]));
    }
  }
  return deck;
}

// Changes the card type only for a joker, so the caller sets the ordinary type first.
void TakeCode(CardModel& card, int code) {
  card.number = RankOfCode(code);
  card.cardKind = KindOfCode(code);
  if (code == kPairsJokerCode) card.cardType = CardType::joker;
}

}  // namespace

std::optional<LevelError> LevelDataManager::TryParseLevelXml(int level) {
  // The live definition goes in as the base of the parse, so the order in which levels are read
  // matters. A level that is already cached is not parsed again, even if the stored version has
  // changed since.
  return ReadLevel(level, PairsLevelResource(level), pairsParseLevel_, pairs_,
                   [&](std::string_view text, const PairsLevel& before) {
                     return ParsePairsLevel(text, before, {level, Version()});
                   });
}

int LevelDataManager::GetTableCardWithNumberCount(int level) {
  if (TryParseLevelXml(level)) return 0;
  int count = 0;
  // Skips the first and last rows, as the table loop of GenarateLevelData does. The two ranges
  // must stay equal, because this count is what guarantees that loop enough codes. Adding 1 to `r`
  // rather than subtracting from the size keeps an empty list from wrapping around.
  for (std::size_t r = 1; r + 1 < pairs_.levelCards.size(); ++r)
    count += CellTakesCard(pairs_.levelCards[r][0]) ? 1 : 0;
  return count;
}

int LevelDataManager::GetLevelToTalTurnCount(int level) {
  if (isPyrimad) return 0;
  if (TryParseLevelXml(level)) return 0;
  return pairs_.levelConfigs[3];
}

// Picks the line by the play count: no plays yet reads the first line, two plays the third. A
// missing or empty file, or too few lines, is no error and leaves `codes` empty; only a wanted
// line that does not parse is one.
std::optional<LevelError> LevelDataManager::ReadEditorData(int level, std::vector<int>& codes) {
  codes.clear();
  const std::string resource = DealListResource(level);
  const auto text = levelSource(resource, ScrambleForm::Text);
  if (!text || text->empty()) return std::nullopt;
  const int wanted = GetLevelPlayTimes(level);
  std::string_view rest = *text;
  for (int line = 0;; ++line) {
    const std::size_t feed = rest.find('\n');
    if (line == wanted) {
      auto parsed = ParseDealListLine(rest.substr(0, feed));
      if (!parsed) return LevelError{resource, line + 1, "the deal list holds an item that is not an integer"};
      codes = std::move(*parsed);
      return std::nullopt;
    }
    // Tested after the wanted line, so a last line without a line feed can still be used.
    if (feed == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(feed + 1);
  }
}

std::vector<int> LevelDataManager::GetLevelEditorData(int level) {
  std::vector<int> codes;
  if (ReadEditorData(level, codes)) codes.clear();
  return codes;
}

std::optional<LevelError> LevelDataManager::GenarateLevelData(int level) {
  // From here on the work is done in locals, and the deck, table and stock are replaced together
  // at the end, so an early return keeps the last deal.
  if (auto error = TryParseLevelXml(level)) return error;
  const PairsLevel& def = pairs_;
  const std::string resource = PairsLevelResource(level);

  std::vector<int> deck = DeckOf(def.levelGens);
  const int k = static_cast<int>(deck.size());
  if (k == 0) return LevelError{resource, 0, "the level's deck holds no cards"};
  const int tableTakes = GetTableCardWithNumberCount(level);
  // Whole copies, rounded down; one more is added below when the level sets no total. With 52
  // cards in the deck, a table taking 48 gets 51 / 52 = 0, then 1 copy, leaving 4 for the stock; a
  // table taking 49 gets 2 copies. Up to level 144 at least 4 cards are left over this way.
  int copies = (tableTakes + 3) / k;
  if (level > kCopiesFromStageAbove) copies = def.levelConfigs[13];
  // A deal larger than any table and stock could use would only fill the memory: such a file is refused.
  if (copies > kMaxDealCards / k || def.preTotalCardCount > kMaxDealCards)
    return LevelError{resource, 0,
                      fmt::format("the level deals more than the {} cards a board can use", kMaxDealCards)};
  int n = 0;
  if (def.preTotalCardCount <= 0) {
    copies += 1;
    n = k * copies;
  } else {
    n = def.preTotalCardCount;
    // Rounds up: 60 cards from a deck of 52 need 2 copies.
    copies = n / k + (n % k != 0 ? 1 : 0);
  }

  std::vector<int> editor;
  if (auto error = ReadEditorData(level, editor)) return error;
  std::vector<int> deal;
  // A list that is too short is ignored and the level is dealt from its deck.
  const bool fromList = editor.size() >= kMinDealListCodes;
  if (fromList) {
    for (int code : editor) {
      if (code < 1 || code > kHighestCode)
        return LevelError{DealListResource(level), 0, fmt::format("the code {} is not a card", code)};
    }
    deal = std::move(editor);
  } else {
    // Entry 13 may be negative. This has to come before the reserve, where a negative count would
    // turn into a huge unsigned one.
    if (n < 0 || copies < 0) return LevelError{resource, 0, "the level makes a deal of no cards"};
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(copies) * deck.size());
    for (int i = 0; i < copies; ++i) pool.insert(pool.end(), deck.begin(), deck.end());
    if (static_cast<int>(pool.size()) < n)
      return LevelError{resource, 0, "the deck copies hold fewer cards than the deal"};
    // The cut is made before the shuffle, so the extra cards are the first of the deck: 60 from a
    // full 52 are one whole deck plus the Aces and twos of a second.
    deal.assign(pool.begin(), pool.begin() + n);
  }
  // Holds for fixed lists too, and keeps `deal[next++]` below within range.
  if (static_cast<int>(deal.size()) < tableTakes)
    return LevelError{resource, 0,
                      fmt::format("the deal holds {} cards where the table takes {}", deal.size(), tableTakes)};
  if (!fromList) {  // a fixed list keeps its order
    const int size = static_cast<int>(deal.size());
    // Each position swaps with itself or a later one, which makes every order equally likely. The
    // last position still makes a draw, and in a seeded run each draw shifts those after it.
    for (int i = 0; i < size; ++i)
      std::swap(deal[static_cast<std::size_t>(i)], deal[static_cast<std::size_t>(DrawBetween(i, size - 1))]);
  }

  CardList table;
  std::size_t next = 0;
  for (std::size_t r = 1; r + 1 < def.levelCards.size(); ++r) {
    const auto& row = def.levelCards[r];
    auto card = std::make_shared<CardModel>();
    card->angle = static_cast<float>(row[5]);
    card->cardType = CardType::normal;
    // Entries 4 and 3 are x and y: a row with 640 and 360 sits at 0, 0.
    card->pos = {static_cast<float>(row[4] - 640), static_cast<float>(row[3] - 360)};
    card->isFaceUp = false;
    card->scale = def.levelScale;
    card->location = CardLocation::Table;
    card->leavesLayer = def.leavesLayer;
    if (auto top = TopOfCell(row[0])) card->Set(*top);
    // Only cells that take a card use up a code, so the front of the deal goes to the table in row
    // order and the rest to the stock.
    if (CellTakesCard(row[0])) TakeCode(*card, deal[next++]);
    table.push_back(std::move(card));
  }

  CardList stock;
  for (; next < deal.size(); ++next) {
    const int code = deal[next];
    auto card = std::make_shared<CardModel>();
    card->angle = 0.0f;
    card->cardType = CardType::normal;
    card->scale = def.levelScale;
    card->location = CardLocation::Left;
    TakeCode(*card, code);
    // Replaces the rank and suit that TakeCode has just written, giving the same values
    // MaybeLuckyStockCard sets.
    if (code == kPairsLuckyRedCode || code == kPairsLuckyBlackCode) {
      card->cardType = code == kPairsLuckyRedCode ? CardType::LuckyRed : CardType::LuckyBlack;
      card->cardKind = CardKind::invalid;
      card->number = -1;
    }
    // Applies to fixed lists as well. From level 8 it makes two draws for each stock card, lucky
    // or not, so 12 cards use 24 draws.
    MaybeLuckyStockCard(*card, level);
    stock.push_back(std::move(card));
  }

  // One copy of the deck is kept even when the deal came from a list, because GetCardFromPair
  // draws from it.
  onePairPoker_ = std::move(deck);
  talbleCardList = std::move(table);
  handCardList = std::move(stock);
  return std::nullopt;
}

std::shared_ptr<CardModel> LevelDataManager::GetCardFromPair() const {
  if (onePairPoker_.empty()) return nullptr;
  // The deck is not used up, so the same card can come again. The card joins neither list; that is
  // left to the caller.
  const int code = onePairPoker_[static_cast<std::size_t>(DrawBetween(0, static_cast<int>(onePairPoker_.size()) - 1))];
  auto card = std::make_shared<CardModel>();
  card->cardType = CardType::normal;
  card->angle = 0.0f;
  card->location = CardLocation::Left;
  card->scale = pairs_.levelScale;
  card->number = RankOfCode(code);
  card->cardKind = KindOfCode(code);
  return card;
}

}  // namespace fh::game
