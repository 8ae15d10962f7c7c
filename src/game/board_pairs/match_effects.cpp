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
#include "game/cardplay/card_sound.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

namespace {
constexpr int kFireworksBooster = 4;

float LevelScale() { return LevelDataManager::Instance().pairs().levelScale; }
}  // namespace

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
    leftCards.push_back(&card);
    card.SetSiblingIndex(0);
    RenumberStock();
    card.rotation = 0.0f;
    engine::Play(card, engine::RotateTo(card, 360.0f, 0.5f));
    engine::Play(card, engine::MoveTo(card, StockPlace(static_cast<int>(leftCards.size()) - 1), 0.5f));
    co_await Seconds{0.1f};
  }
}

// --- fireworks and bombs ---

void SolitaireMatch::UseFireworks(Vec2 startPos) {
  ++sweeps_;
  StartRoutine(FireworksRoutine(startPos));
}

Routine SolitaireMatch::FireworksRoutine(Vec2 startPos) {
  int fired = 0;
  canTip = false;
  Hold("fireworks");
  HideTips();
  Deselect();
  int passes = 5;
  std::vector<const CardController*> firedAt;
  auto target = [&firedAt](const CardController* c) {
    if (std::find(firedAt.begin(), firedAt.end(), c) != firedAt.end()) return false;
    const CardModel& m = c->M();
    return m.isFaceUp && !m.IsTriangle() && !m.IsLetter() && !m.IsKindFillCard() && !m.IsVine();
  };
  for (;;) {
    for (int i = static_cast<int>(tableCards.size()) - 1; i >= 0 && fired < 5; --i) {
      if (i >= static_cast<int>(tableCards.size())) continue;
      CardController* c = tableCards[static_cast<std::size_t>(i)];
      if (!target(c) || IsBusy(c)) continue;
      PlayCardSound("fireworks");
      auto& rocket = rootTable->AddChild<engine::Sprite>("Firework", "art/cards/firework_rocket.svg");
      rocket.size = {40, 80};
      rocket.position = startPos;
      rocket.inheritLayer = false;
      rocket.sortingLayer = engine::layer::kHud - 1;
      const Vec2 d{startPos.x - c->position.x, startPos.y - c->position.y};
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      const float angle = len > 0 ? std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * 57.29578f : 0.0f;
      rocket.rotation = 180.0f - angle;
      engine::Play(rocket, engine::MoveTo(rocket, c->position, 0.5f));
      engine::Play(rocket, engine::ScaleTo(rocket, {0, 0}, 0.1f).Delayed(0.4f));
      engine::World::Current().Invoke(rocket, 0.61f, [h = rocket.GetHandle()] {
        if (Node* n = h.Get()) n->Destroy();
      });
      ++bombsPending_;
      firedAt.push_back(c);
      StartRoutine(BombTableCard(c));
      ++fired;
      co_await Seconds{0.2f};
      if (fired == 5) co_await Seconds{0.3f};
    }
    if (fired > 0 && fired < 5) co_await Seconds{0.3f};
    --passes;
    if (!tableCards.empty() && fired < 5 && passes > 0) continue;
    break;
  }
  --sweeps_;
  if (fired == 0) {
    if (BoardLinks().boosterChangeCount) BoardLinks().boosterChangeCount(kFireworksBooster, 1, true);
    canTip = true;
    Release("fireworks");
    co_return;
  }
  co_await Seconds{0.6f};
  StartRoutine(RefreshTableFaceUp(0.0f));
  StartRoutine(CheckTriangleMerge(0.01f));
  canTip = true;
  Release("fireworks");
  ApplyWinRule();
  SolitaireMatchUndo::Clear();
  CheckGameEnd();
}

Routine SolitaireMatch::BombTableCard(CardController* card) {
  auto cardH = card->HandleAs<CardController>();
  MarkBusy(card, 0.7f);
  co_await Seconds{0.5f};
  CardController* c = cardH.Get();
  if (!c || !Contains(tableCards, c)) {
    busy_.erase(c);
    --bombsPending_;
    co_return;
  }
  if (currentSelectCard == c) Deselect();
  RemoveFrom(tableCards, c);
  limbo.push_back(c);
  RefreshFaceUpRightNow();
  CheckSpecialCardRemove(*c);
  PlayCardSound("firework_bomb");
  auto& bomb = rootTable->AddChild<engine::ParticleEmitter>("FireworkBomb");
  bomb.position = c->position;
  bomb.inheritLayer = false;
  bomb.sortingLayer = engine::layer::kHud - 1;
  bomb.Load("star_burst");
  engine::World::Current().Invoke(bomb, 1.0f, [h = bomb.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
  co_await Seconds{0.1f};
  --bombsPending_;
  if (!(c = cardH.Get())) co_return;
  RemoveFrom(limbo, c);
  busy_.erase(c);
  // Back on the table list for a moment, so that the card leaves it as any card sent to the stock does.
  tableCards.push_back(c);
  const Vec2 at = c->LocalToWorld({});
  TableCardToToLeftCards(*c);
  const CardKind kind = c->M().cardKind;
  const auto other = static_cast<CardKind>((static_cast<int>(kind) + 2) % 4);
  if (solitareMatchScore) inTheAir_.push_back(solitareMatchScore->AddScore(kind, other, at));
  CheckVineRemove();
}

Routine SolitaireMatch::LuckyRedBlackCoroutine(CardType type, CardController* luckyCard) {
  Hold("lucky");
  Deselect();
  PlayCardSound("lukcy");
  auto luckyH = luckyCard->HandleAs<CardController>();
  co_await Seconds{0.5f};
  HideTips();
  if (CardController* lucky = luckyH.Get()) {
    RemoveFrom(reserveCards, lucky);
    RefreshWasteOrder();
    limbo.push_back(lucky);
    engine::Play(*lucky,
                 engine::MoveTo(*lucky, {lucky->position.x, lucky->position.y + 50}, 1.0f).Eased(Ease::OutCubic));
    engine::Play(*lucky, engine::FadeTo(*lucky, 0.0f, 1.0f).Eased(Ease::OutCubic));
    auto self = HandleAs<SolitaireMatch>();
    engine::World::Current().Invoke(*this, 0.5f, [self, luckyH] {
      CardController* l = luckyH.Get();
      if (!l) return;
      if (SolitaireMatch* b = self.Get()) RemoveFrom(b->limbo, l);
      l->Destroy();
    });
  }
  for (;;) {
    CardController* next = nullptr;
    for (CardController* c : tableCards)
      if (c->IsSelectable() && c->M().isFaceUp && !IsBusy(c) &&
          (type == CardType::LuckyRed ? c->IsRedCard() : c->IsBlackCard())) {
        next = c;
        break;
      }
    if (!next) break;
    TableCardToToLeftCards(*next);
    co_await Seconds{0.2f};
  }
  RefreshFaceUpRightNow();
  SolitaireMatchUndo::Clear();
  --sweeps_;
  Release("lucky");
  StartRoutine(CheckTriangleMerge(0.01f));
  ApplyWinRule();
  CheckGameEnd();
}

}  // namespace fh::game
