/*
 * Reads the live board's piles as the model's cards and compares a model game with the board. The
 * SimCardOf overloads do the conversion for the deal, for the snapshot and for the comparison.
 * Difference matches table cards by their deal index and the stock and waste by position, then the
 * score, and stops at the first mismatch with a text that names it. OpeningDifference first checks
 * the faces that a snapshot merely copied. The comparison means something only once AtRest holds,
 * since a board in motion has not caught up with the model.
 */
#include "board_bridge.hpp"

#include <algorithm>
#include <sstream>

#include "game/cardplay/coin_bonus.hpp"

namespace fh::levelsim {
namespace {

// The board's score with the combo coins still flying to it.
int BoardScore(const game::SolitairePyramid& board) {
  // Coins in flight are counted as already paid, so the result does not depend on when they land.
  // A board without a coin bonus adds nothing.
  return board.Score() + (board.coinBonus ? board.coinBonus->CoinsInTheAir() * game::CoinBonus::kCoinPoints : 0);
}

std::string Describe(const SimCard& c) {
  std::ostringstream out;
  out << game::CardTypeName(c.type) << ' ' << c.number << ' ' << game::CardKindName(c.kind) << " tops " << std::hex
      << c.tops << std::dec << (c.faceUp ? " up" : " down") << " leaves " << c.leftLeaves << " chains " << c.leftChains;
  return out.str();
}

// With `table` set, the face and the leaf and chain counters must match too. Testing a's tops is
// enough there, since a and b are known to have equal tops by then. A joker's kind is ignored.
bool SameCard(const SimCard& a, const SimCard& b, bool table) {
  if (a.type != b.type || a.number != b.number || a.tops != b.tops) return false;
  if (a.type != CardType::joker && a.kind != b.kind) return false;
  if (!table) return true;
  if (a.faceUp != b.faceUp) return false;
  if (a.Has(CardTop::Leaves) && a.leftLeaves != b.leftLeaves) return false;
  if (a.Has(CardTop::Chain) && a.leftChains != b.leftChains) return false;
  return true;
}

// What the player sees of a card: its face, or its back. The record's flag is not enough: a joker or a lucky
// colour card lies face down in the stock with the flag still up.
bool ShowsFace(const game::CardController& card) { return !card.Side().ShowsBack(); }

}  // namespace

// Fills only what the record holds; the leaf and chain counts keep SimCard's defaults. Bit t of
// tops stands for top number t.
SimCard SimCardOf(const game::CardModel& model) {
  SimCard c;
  c.type = model.cardType;
  c.kind = model.cardKind;
  c.number = model.number;
  for (int t = 0; t < game::kCardTopCount; ++t)
    if (model.isTopsValid[static_cast<std::size_t>(t)]) c.tops |= 1u << static_cast<unsigned>(t);
  c.faceUp = model.isFaceUp;
  return c;
}

// The remaining leaves and chains are read from the controller, not the record, so table cards in
// play need this overload.
SimCard SimCardOf(const game::CardController& card) {
  SimCard c = SimCardOf(card.M());
  c.leftLeaves = card.LeftLeaves();
  c.leftChains = card.LeftChains();
  return c;
}

std::vector<SimCard> DealtTable(const game::SolitairePyramid& board) {
  std::vector<SimCard> table(board.tableCards.size());
  // Cards go to the slot of their deal index, not their place in the pile. The pile's size bounds
  // the indices, which works only while no card has left the table.
  for (const game::CardController* c : board.tableCards)
    if (c->Index() >= 0 && static_cast<std::size_t>(c->Index()) < table.size())
      table[static_cast<std::size_t>(c->Index())] = SimCardOf(c->M());
  return table;
}

std::vector<SimCard> DealtStock(const game::SolitairePyramid& board) {
  std::vector<SimCard> stock;
  for (const game::CardController* c : board.leftCards) stock.push_back(SimCardOf(c->M()));
  return stock;
}

Snapshot SnapshotOf(const game::SolitairePyramid& board, int dealt, int freeJokers) {
  Snapshot s;
  // `dealt` is the full deal, not the cards still there: slots of taken cards keep a default card
  // with onTable false, so the indices stay those of the deal.
  s.table.assign(static_cast<std::size_t>(dealt), SimCard{});
  s.onTable.assign(static_cast<std::size_t>(dealt), false);
  for (const game::CardController* c : board.tableCards) {
    if (c->Index() < 0 || c->Index() >= dealt) continue;
    s.table[static_cast<std::size_t>(c->Index())] = SimCardOf(*c);
    s.onTable[static_cast<std::size_t>(c->Index())] = true;
  }
  for (const game::CardController* c : board.leftCards) s.stock.push_back(SimCardOf(*c));
  for (const game::CardController* c : board.reserveCards) s.waste.push_back(SimCardOf(*c));
  s.commonIndex = board.pyramidCombo.commonIndex;
  s.goldIndex = board.pyramidCombo.goldIndex;
  s.blueIndex = board.pyramidCombo.blueIndex;
  s.maxIndex = board.pyramidCombo.maxIndex;
  s.coinCombo = board.coinBonus ? board.coinBonus->combo : 0;
  s.score = BoardScore(board);
  s.freeJokers = freeJokers;
  return s;
}

bool AtRest(const game::SolitairePyramid& board) {
  auto flipping = [](const game::Pile& pile) {
    return std::any_of(pile.begin(), pile.end(), [](const game::CardController* c) { return !c->Side().AtRest(); });
  };
  return (board.CanGameResponse() || board.IsFinish()) && !board.Busy() && !flipping(board.tableCards) &&
         !flipping(board.leftCards) && !flipping(board.reserveCards);
}

std::optional<std::string> Difference(const Game& game, const game::SolitairePyramid& board) {
  std::ostringstream out;
  const auto& table = game.Table();
  std::vector<const game::CardController*> byIndex(table.size(), nullptr);
  for (const game::CardController* c : board.tableCards) {
    if (c->Index() < 0 || static_cast<std::size_t>(c->Index()) >= table.size()) return "a table card out of the deal";
    byIndex[static_cast<std::size_t>(c->Index())] = c;
  }
  // Every card's face, as the rules decide it and as the player sees it: the table's free cards face up and the
  // rest face down, the stock face down, the waste face up.
  auto shows = [&out](const char* pile, std::size_t i, const game::CardController& c, bool faceUp) {
    // Returns true on a mismatch, after writing the text; samePile below does the reverse and
    // returns true when the piles agree.
    if (ShowsFace(c) == faceUp) return false;
    out << pile << " card " << i << " shows its " << (faceUp ? "back" : "face") << " where the model's is "
        << (faceUp ? "up" : "down") << ": " << Describe(SimCardOf(c));
    return true;
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool model = game.OnTable()[i];
    if (model != (byIndex[i] != nullptr)) {
      out << "table card " << i << (model ? " is on the model's table only" : " is on the board's table only");
      return out.str();
    }
    if (!model) continue;
    const SimCard b = SimCardOf(*byIndex[i]);
    if (!SameCard(table[i], b, true)) {
      out << "table card " << i << ": model " << Describe(table[i]) << ", board " << Describe(b);
      return out.str();
    }
    // SameCard compared the recorded flag; this checks the side that is really showing, which can
    // differ from it.
    if (shows("table", i, *byIndex[i], table[i].faceUp)) return out.str();
  }
  // The stock (next card first) and the waste (top card last), card by card, all of one face.
  auto samePile = [&out, &shows](const char* pile, const std::vector<SimCard>& model, const game::Pile& cards,
                                 bool faceUp) {
    if (model.size() != cards.size()) {
      out << pile << ": model " << model.size() << " cards, board " << cards.size();
      return false;
    }
    for (std::size_t i = 0; i < model.size(); ++i) {
      // The record alone is enough here, as SameCard skips faces and counters when `table` is
      // false.
      const SimCard b = SimCardOf(cards[i]->M());
      if (!SameCard(model[i], b, false)) {
        out << pile << " card " << i << ": model " << Describe(model[i]) << ", board " << Describe(b);
        return false;
      }
      if (shows(pile, i, *cards[i], faceUp)) return false;
    }
    return true;
  };
  if (!samePile("stock", game.Stock(), board.leftCards, false)) return out.str();
  if (!samePile("waste", game.Waste(), board.reserveCards, true)) return out.str();
  // A won game's finish pays over time on the board; its final score is compared once it has paid.
  if (!game.Result().won && game.Score() != BoardScore(board)) {
    out << "score: model " << game.Score() << ", board " << BoardScore(board);
    return out.str();
  }
  return std::nullopt;
}

std::optional<std::string> OpeningDifference(const Game& taken, const game::SolitairePyramid& board) {
  // A game built from a snapshot has the board's faces, so Difference alone would find a wrong
  // face agreeing with itself. Each card still on the table must be face up exactly when
  // taken.Free holds for it.
  for (std::size_t i = 0; i < taken.Table().size(); ++i) {
    const SimCard& c = taken.Table()[i];
    if (!taken.OnTable()[i] || c.faceUp == taken.Free(static_cast<int>(i))) continue;
    std::ostringstream out;
    out << "table card " << i << " is face " << (c.faceUp ? "up though covered" : "down though free") << ": "
        << Describe(c);
    return out.str();
  }
  return Difference(taken, board);
}

}  // namespace fh::levelsim
