#include "game/board_tripeaks/board_driver.hpp"

#include <sstream>

#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"

namespace fh::game {

namespace {

DriverTouch& Touch() {
  static DriverTouch touch;
  return touch;
}

void AppendPile(std::ostringstream& out, const char* name, const Pile& pile) {
  out << ",\"" << name << "\":[";
  for (std::size_t i = 0; i < pile.size(); ++i) {
    const CardController& c = *pile[i];
    const CardModel& m = c.M();
    if (i) out << ',';
    out << "{\"index\":" << c.Index() << ",\"number\":" << m.number << ",\"kind\":\"" << CardKindName(m.cardKind)
        << "\",\"type\":\"" << CardTypeName(m.cardType) << "\",\"tops\":[";
    bool first = true;
    for (int t = 0; t < kCardTopCount; ++t) {
      if (!m.isTopsValid[static_cast<std::size_t>(t)]) continue;
      out << (first ? "" : ",") << '"' << CardTopName(static_cast<CardTop>(t)) << '"';
      first = false;
    }
    const engine::Vec2 at = c.LocalToWorld({});
    out << "],\"faceUp\":" << (m.isFaceUp ? "true" : "false") << ",\"x\":" << static_cast<int>(at.x)
        << ",\"y\":" << static_cast<int>(at.y) << '}';
  }
  out << ']';
}

}  // namespace

std::string SolitairePyramid::StateJson() const {
  std::ostringstream out;
  out << "{\"score\":" << Score() << ",\"canRespond\":" << (canGameResponse_ ? "true" : "false");
  AppendPile(out, "table", tableCards);
  AppendPile(out, "stock", leftCards);
  AppendPile(out, "waste", reserveCards);
  out << ",\"finished\":" << (isFinish ? "true" : "false") << '}';
  return out.str();
}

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
  const SolitairePyramid* board = SolitairePyramid::Instance();
  return board ? board->StateJson() : std::string();
}

void SetDriverTouch(DriverTouch touch) { Touch() = std::move(touch); }

std::optional<std::string> BoardAutoplay() {
  auto& touch = Touch();
  if (!touch.tap || !touch.wait) return "the driver gives no way to tap";
  for (int step = 0; step < 2000; ++step) {
    SolitairePyramid* board = SolitairePyramid::Instance();
    if (!board) return step == 0 ? std::optional<std::string>("no board is in play") : std::nullopt;
    if (board->IsFinish()) return std::nullopt;
    if (!board->CanGameResponse()) {
      touch.wait(0.1);
      continue;
    }
    CardController* card = board->NextUsefulCard();
    if (!card) return std::nullopt;  // stuck: the out-of-cards offer takes over
    // Tap the card where it shows: its centre in design space (the board's space is the design space).
    touch.tap(card->LocalToWorld({0, 0}));
    touch.wait(0.35);
  }
  return std::nullopt;
}

}  // namespace fh::game
