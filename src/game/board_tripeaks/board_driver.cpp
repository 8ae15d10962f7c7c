#include "game/board_tripeaks/board_driver.hpp"

#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"

namespace fh::game {

namespace {

DriverTouch& Touch() {
  static DriverTouch touch;
  return touch;
}

}  // namespace

CardController* SolitairePyramid::NextUsefulCard() const {
  const CardController* top = WasteTop();
  CardController* best = nullptr;
  if (top) {
    for (CardController* c : tableCards) {
      if (!c->IsSelectable() || !c->M().isFaceUp || !IsTableCardTapable(*c)) continue;
      if (!IsTwoCardsMatchable(c->M(), top->M())) continue;
      // Prefer the card that uncovers most: the one lying highest on the table.
      if (!best || c->Index() > best->Index()) best = c;
    }
  }
  if (best) return best;
  return leftCards.empty() ? nullptr : leftCards.front();
}

std::string BoardStateJson() {
  const CardBoard* board = CardBoard::InPlay();
  return board ? board->StateJson() : std::string();
}

void SetDriverTouch(DriverTouch touch) { Touch() = std::move(touch); }

std::optional<std::string> BoardAutoplay() {
  auto& touch = Touch();
  if (!touch.tap || !touch.wait) return "the driver gives no way to tap";
  int idle = 0;
  for (int step = 0; step < 2000; ++step) {
    CardBoard* board = CardBoard::InPlay();
    if (!board) return step == 0 ? std::optional<std::string>("no board is in play") : std::nullopt;
    if (board->IsFinish()) return std::nullopt;
    if (!board->CanGameResponse()) {
      touch.wait(0.1);
      continue;
    }
    const std::vector<CardController*> cards = board->NextUsefulTaps();
    if (cards.empty()) {
      // Cards still on their way may open a move; a board with nothing to tap for a second is stuck, and the
      // out-of-cards offer takes over.
      if (++idle > 10) return std::nullopt;
      touch.wait(0.1);
      continue;
    }
    idle = 0;
    // Tap each card where it shows: its centre in design space (the board's space is the design space).
    for (CardController* card : cards) {
      touch.tap(card->LocalToWorld({0, 0}));
      touch.wait(0.35);
    }
  }
  return std::nullopt;
}

}  // namespace fh::game
