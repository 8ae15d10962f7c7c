// Special cards onto the waste, cards added to the stock, the fireworks with their bombs and the lucky colour
// sweep.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/board_names.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

namespace {

float LevelScale() { return LevelDataManager::Instance().pairs().levelScale; }
}  // namespace

// Drops the undo stack and the pending selection before the new card flies, so neither refers to
// the waste as it was before the joker.
void SolitaireMatch::AddJokerToReserveCards(Vec2 startPos) {
  SolitaireMatchUndo::Clear();
  if (currentSelectCard) {
    currentSelectCard->UnselectRightNow();
    currentSelectCard = nullptr;
  }
  auto model = std::make_shared<CardModel>();
  model->cardType = CardType::joker;
  model->cardKind = CardKind::joker;
  model->scale = LevelScale();
  auto self = HandleAs<SolitaireMatch>();
  // The board is reached through a handle because it may be gone by the time the card lands.
  CardController& card = FlyOntoWaste(model, startPos, 0.0f, [self](CardController&) {
    if (SolitaireMatch* b = self.Get()) b->RefreshWasteOrder();
  });
  card.SetName("CardSolitaireMatch");
}

void SolitaireMatch::AddLuckCardToReserveCards(CardType cardType, Vec2 startPos) {
  if (currentSelectCard) {
    currentSelectCard->UnselectRightNow();
    currentSelectCard = nullptr;
  }
  auto model = std::make_shared<CardModel>();
  model->cardType = cardType;
  // The suit is computed from the card type's number: a type with value 9 becomes kind 2. The two
  // enums must keep this distance of 7.
  model->cardKind = static_cast<CardKind>(static_cast<int>(cardType) - 7);
  model->scale = LevelScale();
  auto self = HandleAs<SolitaireMatch>();
  CardController& card = FlyOntoWaste(model, startPos, 0.5f, [self](CardController& landed) {
    landed.CheckShowLuckyAnimation();
    if (SolitaireMatch* b = self.Get()) b->RefreshWasteOrder();
  });
  card.SetName("CardSolitaireMatch");
  auto& trail = card.AddChild<engine::ParticleEmitter>("ParticleCardTrail");
  trail.Load("coin_sparkle");
  // The trail lasts one second. The handle covers an emitter that was destroyed earlier along with
  // its card.
  engine::World::Current().Invoke(trail, 1.0f, [h = trail.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
}

void SolitaireMatch::AddCardsToLeftCards(int count) { StartRoutine(AddCardsToLeftCardsCoroutine(count)); }

Routine SolitaireMatch::AddJokerToLeftCardsCoroutine() {
  auto joker = std::make_shared<CardModel>();
  joker->cardType = CardType::joker;
  joker->cardKind = CardKind::joker;
  joker->location = CardLocation::Left;
  joker->scale = LevelScale();
  joker->isFaceUp = true;
  co_await InsertIntoStockCoroutine(joker);
}

Routine SolitaireMatch::AddTurnOverToLeftCardsCoroutine(int count) {
  co_await Seconds{0.1f};
  // Cards start 150 units beyond the left edge: a visible half width of 640 gives -790.
  const float offLeft = -engine::World::Current().VisibleHalfSize().x - 150.0f;
  for (int n = 0; n < count; ++n) {
    auto model = std::make_shared<CardModel>();
    model->cardType = CardType::turnover;
    model->cardKind = CardKind::invalid;
    model->location = CardLocation::Left;
    model->scale = LevelScale();
    model->isFaceUp = false;
    CardController& card = MakeCard(*rootLeft, model, 0);
    card.SetName("CardSolitaireMatch");
    card.position = {offLeft, transformLeftStartPos->position.y};
    card.RefreshContent();
    // New cards join the back of the stock, while draws take the front. The place is worked out
    // after the push, so a fifth card goes to StockPlace(4).
    leftCards.push_back(&card);
    card.SetSiblingIndex(0);
    RenumberStock();
    card.rotation = 0.0f;
    engine::Play(card, engine::RotateTo(card, 360.0f, 0.5f));
    engine::Play(card, engine::MoveTo(card, StockPlace(static_cast<int>(leftCards.size()) - 1), 0.5f));
    // AddPreBoostersCoroutine computes its wait from this 0.1 second spacing and the 0.5 second
    // flight; change them together.
    co_await Seconds{0.1f};
  }
}

// --- fireworks and bombs ---

void SolitaireMatch::SettleAfterFireworks() {
  // The hold is released before the win rule, which shuts the input again under its own "won" hold
  // if the table is empty.
  StartRoutine(CheckTriangleMerge(0.01f));
  canTip = true;
  Release("fireworks");
  ApplyWinRule();
  SolitaireMatchUndo::Clear();
  CheckGameEnd();
}

// Expects bombsPending_ to count this card already. Each way out lowers it exactly once, since
// SequenceRunning stays true while it is above zero.
Routine SolitaireMatch::BombTableCard(CardController* card) {
  auto cardH = card->HandleAs<CardController>();
  MarkBusy(card, 0.7f);
  co_await Seconds{0.5f};
  CardController* c = cardH.Get();
  // During the half second wait the card may have been destroyed or have left the table; then
  // there is nothing to burst.
  if (!c || !Contains(tableCards, c)) {
    busy_.erase(c);
    --bombsPending_;
    co_return;
  }
  if (currentSelectCard == c) Deselect();
  RemoveFrom(tableCards, c);
  // In limbo the card belongs to no pile and OnPress skips it, while the table already turns up
  // what it covered.
  limbo.push_back(c);
  RefreshFaceUpRightNow();
  CheckSpecialCardRemove(*c);
  ShowBurst(c->position);
  co_await Seconds{0.1f};
  // Lowered before the handle is checked, so a card destroyed during the burst still counts as
  // finished.
  --bombsPending_;
  if (!(c = cardH.Get())) co_return;
  RemoveFrom(limbo, c);
  busy_.erase(c);
  // Back on the table list for a moment, so that the card leaves it as any card sent to the stock does.
  tableCards.push_back(c);
  const Vec2 at = c->LocalToWorld({});
  TableCardToToLeftCards(*c);
  const CardKind kind = c->M().cardKind;
  // One card scores like a pair, so a second suit is made up two steps on: kind 1 gives 3, and
  // kind 3 gives 1.
  const auto other = static_cast<CardKind>((static_cast<int>(kind) + 2) % 4);
  if (solitareMatchScore) inTheAir_.push_back(solitareMatchScore->AddScore(kind, other, at));
  CheckVineRemove();
}

// The same text must be used to hold and to release, as it is the key in holds_.
void SolitaireMatch::HoldForSweep(const char* why, bool hold) {
  if (hold) {
    Hold(why);
  } else {
    Release(why);
  }
}

// Ends what LandDraw counted up in sweeps_. The win rule comes after the release and can close the
// board again.
void SolitaireMatch::SettleAfterLuckySweep() {
  --sweeps_;
  Release("lucky");
  StartRoutine(CheckTriangleMerge(0.01f));
  ApplyWinRule();
  CheckGameEnd();
}

}  // namespace fh::game
