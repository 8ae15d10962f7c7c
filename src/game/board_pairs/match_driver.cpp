// The board's part of the development driver: its state with the removed pile, and the taps a player makes.
#include "game/board_pairs/solitaire_match.hpp"

namespace fh::game {

std::string SolitaireMatch::StateJson() const {
  std::string out = CardBoard::StateJson();
  out.pop_back();
  AppendPileJson(out, "matched", matchedCards);
  out += '}';
  return out;
}

std::vector<CardController*> SolitaireMatch::NextUsefulTaps() const {
  auto ready = [this](CardController* c) {
    if (IsBusy(c) || !c->IsSelectable()) return false;
    return c->M().location != CardLocation::Table || IsTableCardTapable(*c);
  };
  // A merge first, then a pair without a joker (a joker sends its partner back to the stock), then any pair;
  // among equals the pair that frees the card lying highest.
  CardController *a = nullptr, *b = nullptr;
  int best = -1;
  auto consider = [&](CardController* x, CardController* y) {
    int worth = 0;
    if (IsTwoCardKindFillable(x->M(), y->M())) {
      worth = 2000;
    } else if (IsTwoCardsMatchable(x->M(), y->M())) {
      const bool joker = x->M().cardType == CardType::joker || y->M().cardType == CardType::joker;
      worth = joker ? 500 : 1000;
      // The waste's top is buried by the next draw: use it while it shows.
      if (x == WasteTop() || y == WasteTop()) worth += 300;
    } else {
      return;
    }
    worth += std::max(x->M().location == CardLocation::Table ? x->Index() : 0,
                      y->M().location == CardLocation::Table ? y->Index() : 0);
    if (worth > best) {
      best = worth;
      a = x;
      b = y;
    }
  };
  Pile open;
  for (CardController* c : tableCards)
    if (ready(c)) open.push_back(c);
  if (CardController* top = WasteTop(); top && ready(top)) open.push_back(top);
  for (std::size_t i = 0; i < open.size(); ++i)
    for (std::size_t j = i + 1; j < open.size(); ++j) consider(open[i], open[j]);
  if (a) {
    if (currentSelectCard == a) return {b};
    if (currentSelectCard == b) return {a};
    return {a, b};
  }
  if (!leftCards.empty() && !IsBusy(leftCards.front())) return {leftCards.front()};
  return {};
}

}  // namespace fh::game
