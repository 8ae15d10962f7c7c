#include "board_bridge.hpp"

#include <sstream>

#include "game/cardplay/coin_bonus.hpp"

namespace fh::levelsim {
namespace {

// The board's score with the combo coins still flying to it.
int BoardScore(const game::SolitairePyramid& board) {
  return board.Score() + (board.coinBonus ? board.coinBonus->CoinsInTheAir() * game::CoinBonus::kCoinPoints : 0);
}

std::string Describe(const SimCard& c) {
  std::ostringstream out;
  out << game::CardTypeName(c.type) << ' ' << c.number << ' ' << game::CardKindName(c.kind) << " tops " << std::hex
      << c.tops << std::dec << (c.faceUp ? " up" : " down") << " leaves " << c.leftLeaves << " chains " << c.leftChains;
  return out.str();
}

bool SameCard(const SimCard& a, const SimCard& b, bool table) {
  if (a.type != b.type || a.number != b.number || a.tops != b.tops) return false;
  if (a.type != CardType::joker && a.kind != b.kind) return false;
  if (!table) return true;
  if (a.faceUp != b.faceUp) return false;
  if (a.Has(CardTop::Leaves) && a.leftLeaves != b.leftLeaves) return false;
  if (a.Has(CardTop::Chain) && a.leftChains != b.leftChains) return false;
  return true;
}

}  // namespace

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

SimCard SimCardOf(const game::CardController& card) {
  SimCard c = SimCardOf(card.M());
  c.leftLeaves = card.LeftLeaves();
  c.leftChains = card.LeftChains();
  return c;
}

std::vector<SimCard> DealtTable(const game::SolitairePyramid& board) {
  std::vector<SimCard> table(board.tableCards.size());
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

std::optional<std::string> Difference(const Game& game, const game::SolitairePyramid& board) {
  std::ostringstream out;
  const auto& table = game.Table();
  std::vector<const game::CardController*> byIndex(table.size(), nullptr);
  for (const game::CardController* c : board.tableCards) {
    if (c->Index() < 0 || static_cast<std::size_t>(c->Index()) >= table.size()) return "a table card out of the deal";
    byIndex[static_cast<std::size_t>(c->Index())] = c;
  }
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
  }
  if (game.Stock().size() != board.leftCards.size()) {
    out << "stock: model " << game.Stock().size() << " cards, board " << board.leftCards.size();
    return out.str();
  }
  for (std::size_t i = 0; i < game.Stock().size(); ++i) {
    const SimCard b = SimCardOf(board.leftCards[i]->M());
    if (!SameCard(game.Stock()[i], b, false)) {
      out << "stock card " << i << ": model " << Describe(game.Stock()[i]) << ", board " << Describe(b);
      return out.str();
    }
  }
  const game::CardController* top = board.WasteTop();
  if (game.Waste().empty() != (top == nullptr)) return "waste: one side is empty";
  if (top && !SameCard(game.Waste().back(), SimCardOf(top->M()), false)) {
    out << "waste top: model " << Describe(game.Waste().back()) << ", board " << Describe(SimCardOf(top->M()));
    return out.str();
  }
  // A won game's finish pays over time on the board; its final score is compared once it has paid.
  if (!game.Result().won && game.Score() != BoardScore(board)) {
    out << "score: model " << game.Score() << ", board " << BoardScore(board);
    return out.str();
  }
  return std::nullopt;
}

}  // namespace fh::levelsim
