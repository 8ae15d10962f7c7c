// Special cards onto the waste, cards into the stock, the fireworks and the lucky colour sweep.
#include <algorithm>
#include <cmath>

#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/economy/booster_model.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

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
  auto self = HandleAs<SolitairePyramid>();
  CardController& card = FlyOntoWaste(model, startPos, 0.0f, [self](CardController&) {
    if (SolitairePyramid* b = self.Get()) b->CheckGameEnd();
  });
  card.SetName("CardSolitaireMatch");
}

void SolitairePyramid::AddLuckCardToReserveCards(CardType cardType, Vec2 startPos) {
  auto model = std::make_shared<CardModel>();
  model->cardType = cardType;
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

void SolitairePyramid::TableCardToToLeftCards(CardController& card, bool cleanUp) {
  RemoveFrom(tableCards, &card);
  card.M().isFaceUp = false;
  card.UnselectRightNow();
  if (cleanUp) CheckSpecialCardRemove(card);
  for (std::size_t i = 0; i < leftCards.size(); ++i) {
    CardController& c = *leftCards[i];
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(i) + 1), 1.0f / 3.0f));
  }
  leftCards.insert(leftCards.begin(), &card);
  card.SetParent(*rootLeft);
  RenumberStock();
  card.M().location = CardLocation::Left;
  engine::World::Current().KillTweens(card);
  engine::Play(card, engine::RotateTo(card, 0.0f, 0.2f));
  card.TurnSide(180.0f, 0.3f);
  auto self = HandleAs<SolitairePyramid>();
  engine::Play(card, engine::MoveTo(card, StockPlace(0), 0.5f).Then([self] {
    if (SolitairePyramid* b = self.Get()) b->CheckFinish();
  }));
  NotifyQuestCardedRemoveTable(card);
}

void SolitairePyramid::UseFireworks(Vec2 startPos) { StartRoutine(FireworksRoutine(startPos)); }

Routine SolitairePyramid::FireworksRoutine(Vec2 startPos) {
  int fired = 0;
  canTip = false;
  SetCanGameResponse(false);
  HideTips();
  int passes = 5;
  // A card fired at is never chosen again, even while its bomb is still on the way.
  std::vector<const CardController*> firedAt;
  auto qualifies = [&firedAt](const CardController* c) {
    if (std::find(firedAt.begin(), firedAt.end(), c) != firedAt.end()) return false;
    return IsFireworkTarget(c->M());
  };
  for (;;) {
    for (int k = static_cast<int>(tableCards.size()) - 1; k >= 0 && fired < 5; --k) {
      if (k >= static_cast<int>(tableCards.size())) continue;
      CardController* c = tableCards[static_cast<std::size_t>(k)];
      if (!qualifies(c)) continue;
      LaunchFirework(startPos, *c);
      ++bombsPending_;
      StartRoutine(BombTableCard(c));
      firedAt.push_back(c);
      ++fired;
      co_await Seconds{0.2f};
      if (fired == 5) {
        co_await Seconds{0.3f};
        break;
      }
    }
    if (fired > 0 && fired < 5) co_await Seconds{0.3f};
    --passes;
    if (!tableCards.empty() && fired < 5 && passes > 0) continue;
    break;
  }
  if (fired == 0) {
    BoosterModel::Instance().ChangeCount(BoosterType::Fireworks, 1, true);  // a sweep that hit nothing gives it back
    canTip = true;
    SetCanGameResponse(true);
    co_return;
  }
  co_await Seconds{0.6f};
  StartRoutine(RefreshTableFaceUp(0.0f));
  if (!isFinish) {
    canTip = true;
    SetCanGameResponse(true);
  }
  CheckFinish();
  SolitaireMatchUndo::Clear();
  CheckGameEnd();
}

Routine SolitairePyramid::BombTableCard(CardController* card) {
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
  pyramidCombo.Add(c->M().cardType);
  RefreshTargets();
  const int points = pyramidCombo.GetScoresToAdd(c->M().cardType);
  SetScore(Score() + points);
  AddScoreAnimation(c->M().pos, points);
  CheckVineRemove();
}

Routine SolitairePyramid::LuckyRedBlackCoroutine(CardType type, CardController* luckyCard) {
  SetCanGameResponse(false);
  PlayCardSound("lukcy");
  auto luckyH = luckyCard->HandleAs<CardController>();
  co_await Seconds{0.5f};
  HideTips();
  if (CardController* lucky = luckyH.Get()) {
    // The lucky card itself leaves the waste, whatever lies on it by now.
    SendLuckyCardAway(*lucky);
  }
  for (;;) {
    CardController* next = nullptr;
    for (CardController* c : tableCards)
      if (c->IsSelectable() && c->M().isFaceUp && (type == CardType::LuckyRed ? c->IsRedCard() : c->IsBlackCard())) {
        next = c;
        break;
      }
    if (!next) break;
    TableCardToToLeftCards(*next);
    CheckVineRemove();
    co_await Seconds{0.2f};
  }
  RefreshFaceUpRightNow();
  SolitaireMatchUndo::Clear();
  SetCanGameResponse(true);
  CheckFinish();
  CheckGameEnd();
}

}  // namespace fh::game
