// Special cards onto the waste, cards into the stock, the fireworks and the lucky colour sweep.
#include <algorithm>
#include <cmath>

#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/board_names.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

namespace {
constexpr float kFlight = 0.5f;
}  // namespace

void SolitairePyramid::AddCardsToLeftCards(int count) { StartRoutine(AddCardsToLeftCardsCoroutine(count)); }

void SolitairePyramid::AddJokerToReserveCards(Vec2 startPos) {
  SolitaireMatchUndo::Clear();
  // While the joker flies, nothing can be undone: the stack is cleared again when it lands.
  auto model = std::make_shared<CardModel>();
  model->cardType = CardType::joker;
  model->cardKind = CardKind::joker;
  model->scale = LevelDataManager::Instance().pyramid().levelScale;
  // The landing step runs later, so it holds a handle and looks the board up again instead of
  // keeping this.
  auto self = HandleAs<SolitairePyramid>();
  CardController& card = FlyOntoWaste(model, startPos, 0.0f, [self](CardController&) {
    if (SolitairePyramid* b = self.Get()) b->CheckGameEnd();
  });
  card.SetName("CardSolitaireMatch");
}

void SolitairePyramid::AddLuckCardToReserveCards(CardType cardType, Vec2 startPos) {
  auto model = std::make_shared<CardModel>();
  model->cardType = cardType;
  // The kind is the type's number less 7, so the two enums must keep their places relative to each
  // other.
  model->cardKind = static_cast<CardKind>(static_cast<int>(cardType) - 7);
  model->scale = LevelDataManager::Instance().pyramid().levelScale;
  auto self = HandleAs<SolitairePyramid>();
  CardController& card = FlyOntoWaste(model, startPos, 0.5f, [self](CardController& landed) {
    landed.CheckShowLuckyAnimation();
    if (SolitairePyramid* b = self.Get()) b->CheckGameEnd();
  });
  auto& trail = card.AddChild<engine::ParticleEmitter>("ParticleCardTrail");
  trail.Load("coin_sparkle");
  engine::World::Current().Invoke(trail, 1.0f, [h = trail.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
}

// Puts a table card face down on the stock. cleanUp is false when the caller has already run
// CheckSpecialCardRemove, as BombTableCard does.
void SolitairePyramid::TableCardToToLeftCards(CardController& card, bool cleanUp) {
  RemoveFrom(tableCards, &card);
  card.M().isFaceUp = false;
  card.UnselectRightNow();
  if (cleanUp) CheckSpecialCardRemove(card);
  PutOnStock(card);
  card.M().location = CardLocation::Left;
  // Earlier tweens go first, or two of them would drive the same position and rotation.
  engine::World::Current().KillTweens(card);
  engine::Play(card, engine::RotateTo(card, 0.0f, 0.2f));
  card.TurnSide(180.0f, 0.3f);
  auto self = HandleAs<SolitairePyramid>();
  engine::Play(card, engine::MoveTo(card, StockPlace(0), 0.5f).Then([self] {
    if (SolitairePyramid* b = self.Get()) b->CheckFinish();
  }));
  NotifyQuestCardedRemoveTable(card);
}

void SolitairePyramid::SettleAfterFireworks() {
  if (!isFinish) {
    canTip = true;
    // Input opens before the checks, so that CheckFinish can close it again when the fireworks
    // have won the level.
    SetCanGameResponse(true);
  }
  CheckFinish();
  SolitaireMatchUndo::Clear();
  CheckGameEnd();
}

// The card is looked up again through its handle after each wait, since it may be destroyed or
// leave the table meanwhile. Whichever way the routine ends, it lowers bombsPending_ once;
// DoFinishAnimation waits for that count to reach zero before showing the result.
Routine SolitairePyramid::BombTableCard(CardController* card) {
  const BusyMark busy(*this);
  auto cardH = card->HandleAs<CardController>();
  co_await Seconds{0.5f};
  CardController* c = cardH.Get();
  if (!c || !Contains(tableCards, c)) {
    --bombsPending_;
    co_return;
  }
  RemoveFrom(tableCards, c);
  RefreshFaceUpRightNow();
  CheckSpecialCardRemove(*c);
  ShowBurst(c->position);
  // Out of the table already; it joins the stock after the blast.
  limbo.push_back(c);
  co_await Seconds{0.1f};
  --bombsPending_;
  if (!(c = cardH.Get())) co_return;
  RemoveFrom(limbo, c);
  TableCardToToLeftCards(*c, false);
  // The card joins the run before its points are worked out, as for a tapped card, so it already
  // counts towards its own score.
  pyramidCombo.Add(c->M().cardType);
  RefreshTargets();
  const int points = pyramidCombo.GetScoresToAdd(c->M().cardType);
  SetScore(Score() + points);
  // The pop-up uses the card's place on the table, because the card itself is already moving to
  // the stock.
  AddScoreAnimation(c->M().pos, points);
  CheckVineRemove();
}

// Unlike a bombed card, a swept one adds neither points nor a step to the run.
void SolitairePyramid::SweepToStock(CardController& card) {
  TableCardToToLeftCards(card);
  CheckVineRemove();
}

// LandDraw keeps input closed when it starts a sweep; this opens it again before the two checks,
// either of which may end the level.
void SolitairePyramid::SettleAfterLuckySweep() {
  SetCanGameResponse(true);
  CheckFinish();
  CheckGameEnd();
}

}  // namespace fh::game
