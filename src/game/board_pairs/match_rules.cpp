// Win and loss, the finish, hints and guided steps, and the card obstacles: triangle halves and letters.
#include <algorithm>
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

// The class of a pair by its two suits; it also ranks the pairs a hint may offer.
MatchType ClassOf(CardKind a, CardKind b) {
  // Kinds are compared by number: parity is colour here, odd for Red and even for Black.
  const int x = static_cast<int>(a), y = static_cast<int>(b);
  // Two cards of one kind take the class numbered kind + 5, up to 9: kind 4 gives 9, while kind 5
  // would give 10 and so becomes FillKind. Two jokers end here too, so the joker lines below see a
  // single joker and take the colour of its partner.
  if (x == y) return x + 5 > 9 ? MatchType::FillKind : static_cast<MatchType>(x + 5);
  if (a == CardKind::joker) return (y & 1) ? MatchType::Red : MatchType::Black;
  if (b == CardKind::joker) return (x & 1) ? MatchType::Red : MatchType::Black;
  if ((x & 1) != (y & 1)) return MatchType::Normal;
  return (x & 1) ? MatchType::Red : MatchType::Black;
}

}  // namespace

// --- win, loss and finish ---

bool SolitaireMatch::IsStuck() const {
  // A stock card left to draw is still a move, and an empty table is no loss, so neither counts as
  // stuck.
  if (!leftCards.empty() || tableCards.empty()) return false;
  auto ready = [](const CardController* c) { return c->IsSelectable() && c->M().isFaceUp; };
  // Starting j at i + 1 tests each pair once and never a card against itself. The waste top is not
  // in this list and gets its own loop below.
  for (std::size_t i = 0; i < tableCards.size(); ++i)
    for (std::size_t j = i + 1; j < tableCards.size(); ++j)
      if (ready(tableCards[i]) && ready(tableCards[j]) && IsTwoCardsMatchable(tableCards[i]->M(), tableCards[j]->M()))
        return false;
  if (const CardController* top = WasteTop())
    for (const CardController* c : tableCards)
      if (ready(c) && top->IsSelectable() && IsTwoCardsMatchable(c->M(), top->M())) return false;
  return true;
}

void SolitaireMatch::CheckGameEnd() {
  if (isFinish) return;
  // A sweep or a merge still changes the table: the check waits for it to end.
  if (SequenceRunning()) {
    // The flag keeps a single recheck pending, however often this is called during a sequence. It
    // is cleared before the recheck, so that a sequence still running can book another one 0.1 s
    // later.
    if (!endCheckWaiting_) {
      endCheckWaiting_ = true;
      auto self = HandleAs<SolitaireMatch>();
      engine::World::Current().Invoke(*this, 0.1f, [self] {
        if (SolitaireMatch* b = self.Get()) {
          b->endCheckWaiting_ = false;
          b->CheckGameEnd();
        }
      });
    }
    return;
  }
  if (!IsStuck()) return;
  auto& hooks = BoardLinks();
  constexpr int kLoseALife = 0, kLeftFewCards = 1;
  const int left = static_cast<int>(tableCards.size());
  // Three cards left report kLeftFewCards, four report kLoseALife. IsStuck is false for an empty
  // table, so left is at least 1 here.
  if (hooks.setOutOfCardsReason) hooks.setOutOfCardsReason(left < 4 ? kLeftFewCards : kLoseALife, left);
  if (hooks.openPanel) hooks.openPanel("UIAddMoves", "");
}

Routine SolitaireMatch::DoFinishAnimation() {
  HideTips();
  Deselect();
  // The stock is counted before FlyStockAway is called, so the wait below follows the size it had
  // at the win: 10 cards wait 10 * 0.1 + 0.5 = 1.5 s.
  const int s = static_cast<int>(leftCards.size());
  auto unpaid = FlyStockAway(10);
  auto& stars = AddChild<engine::ParticleEmitter>("WinStars");
  // The burst leaves its parent's layer and sits one below the HUD, so the HUD stays readable over
  // it.
  stars.inheritLayer = false;
  stars.sortingLayer = engine::layer::kHud - 1;
  stars.Load("star_burst");
  co_await Seconds{static_cast<float>(s) * 0.1f + 0.5f};
  // Every point is in the score before the result is taken: the stock cards' and the last pairs' still on
  // their way are settled now (they pay nothing when they arrive), like the combo meter's coins.
  SetScore(Score() + 10 * *unpaid);
  *unpaid = 0;
  // Points already paid were counted when they arrived, and cancelled ones belong to a pair that
  // undo took back. Setting paid before adding keeps the same entry from counting twice.
  for (const auto& points : inTheAir_) {
    if (points->paid || points->cancelled) continue;
    points->paid = true;
    SetScore(Score() + points->points);
  }
  while (!limbo.empty()) co_await engine::NextFrame{};
  // Coins are settled after limbo has emptied and before the win hook is called, so the hook finds
  // them already counted.
  if (coinBonus) coinBonus->SettleCoins();
  if (BoardLinks().showGameWin) BoardLinks().showGameWin();
}

// --- hints ---

std::vector<CardController*>& SolitaireMatch::FindTipsCards() {
  // The result lives in the member tipsCards, which ShowHint and the guide use afterwards; the
  // next search overwrites it.
  tipsCards.clear();
  // Unlike the test in IsStuck, this one also refuses cards on their way, since a hint must point
  // at something that can be tapped now.
  auto ready = [this](const CardController* c) { return c->IsSelectable() && c->M().isFaceUp && !IsBusy(c); };
  CardController* top = WasteTop();
  MatchType best = MatchType::Normal;
  CardController *a = nullptr, *b = nullptr;
  auto offer = [&](MatchType type, CardController* x, CardController* y) {
    // The first pair found is taken whatever its class. After that a strictly higher class is
    // needed, so among equals the earliest pair stays.
    if (!a || static_cast<int>(type) > static_cast<int>(best)) {
      best = type;
      a = x;
      b = y;
    }
  };
  const std::size_t n = tableCards.size();
  // Pass 0 looks for suit fills and pass 1 for ordinary pairs. A fill found first is replaced only
  // by a pair whose class number is above FillKind.
  for (int pass = 0; pass < 2; ++pass) {
    const bool fill = pass == 0;
    auto fits = [fill](const CardController* x, const CardController* y) {
      return fill ? IsTwoCardKindFillable(x->M(), y->M()) : IsTwoCardsMatchable(x->M(), y->M());
    };
    auto type = [fill](const CardController* x, const CardController* y) {
      return fill ? MatchType::FillKind : ClassOf(x->M().cardKind, y->M().cardKind);
    };
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) {
        CardController *x = tableCards[i], *y = tableCards[j];
        if (ready(x) && ready(y) && fits(x, y)) offer(type(x, y), x, y);
      }
    // The waste top goes in as the second card, after the table card; ShowHint treats both alike.
    if (top && ready(top))
      for (CardController* x : tableCards)
        if (ready(x) && fits(x, top)) offer(type(x, top), x, top);
  }
  // The list ends with two cards for a pair, one for the next stock card, or none when there is
  // nothing to suggest. Callers tell these cases apart by its size.
  if (a) {
    tipsCards = {a, b};
  } else if (!leftCards.empty()) {
    tipsCards = {leftCards.front()};
  }
  return tipsCards;
}

void SolitaireMatch::ShowHint() {
  // No search happens here: the cards marked are those the last FindTipsCards left behind.
  for (CardController* c : tipsCards) c->SetGuide(true);
}

void SolitaireMatch::CheckTipMiss() {
  HideTips();
  FindTipsCards();
  // A lone stock card is not a missed pair, so nothing wobbles for it.
  if (tipsCards.size() < 2) return;
  PlayCardSound("should_undo");
  for (CardController* c : tipsCards) {
    // An earlier wobble may still be running. It is stopped and the height taken from the model,
    // so that repeated calls cannot make the card drift.
    engine::World::Current().KillTweens(*c);
    const float y = c->M().pos.y;
    const float x = c->position.x;
    c->position = {x, y};
    // With y = 100 the card goes to 108, 92, 108 and back to 100 in 0.1 + 0.2 + 0.2 + 0.1 = 0.6 s.
    // Each leg starts from the end of the one before.
    engine::Play(*c, engine::MoveTo(*c, {x, y + 8}, 0.1f).Eased(Ease::OutSine).Then([c, x, y] {
      engine::Play(*c, engine::MoveTo(*c, {x, y - 8}, 0.2f).Eased(Ease::InOutSine).Then([c, x, y] {
        engine::Play(*c, engine::MoveTo(*c, {x, y + 8}, 0.2f).Eased(Ease::InOutSine).Then([c, x, y] {
          engine::Play(*c, engine::MoveTo(*c, {x, y}, 0.1f).Eased(Ease::OutSine));
        }));
      }));
    }));
  }
}

void SolitaireMatch::CheckGuide() {
  if (GuidSteps() <= 0 || !canTip || isFinish) return;
  HideTips();
  FindTipsCards();
  // One card is enough here, unlike in CheckTipMiss: a guided step may be to draw from the stock.
  if (tipsCards.empty()) return;
  ShowGuideMask();
  MarkTips(true);
}

// --- triangle halves ---

Routine SolitaireMatch::CheckTriangleMerge(float time) {
  co_await Seconds{time};
  if (!haveTriangleCards) co_return;
  std::vector<CardRef> uppers, lowers;
  // The table is scanned from its end, a card a step; it may change meanwhile, so the halves are found again
  // by their cards and checked once more before they merge.
  Pile snapshot = tableCards;
  // The copy keeps the iterators valid across the waits. Its pointers may go stale, so Contains
  // must come before anything reads the card.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    CardController* c = *it;
    if (Contains(tableCards, c) && !mergingHalves_.count(c) && IsTableCardTapable(*c)) {
      if (c->M().Has(CardTop::UpperTriangle)) uppers.push_back(c->HandleAs<CardController>());
      if (c->M().Has(CardTop::LowerTriangle)) lowers.push_back(c->HandleAs<CardController>());
    }
    co_await Seconds{0.005f};
  }
  auto still = [this](const CardRef& h, CardTop top) {
    CardController* c = h.Get();
    return c && Contains(tableCards, c) && c->M().Has(top) && !mergingHalves_.count(c) && IsTableCardTapable(*c);
  };
  std::erase_if(uppers, [&](const CardRef& h) { return !still(h, CardTop::UpperTriangle); });
  std::erase_if(lowers, [&](const CardRef& h) { return !still(h, CardTop::LowerTriangle); });
  // This is where the repeated scans end: with no partner for a half, no further scan is started.
  if (uppers.empty() || lowers.empty()) co_return;
  // Three uppers and two lowers give two merges; the third upper is left to the next scan.
  const std::size_t pairCount = std::min(uppers.size(), lowers.size());
  Hold("triangle");
  for (std::size_t i = 0; i < pairCount; ++i) {
    CardController* upper = uppers[i].Get();
    CardController* lower = lowers[i].Get();
    // Both halves are marked before the merge starts, so an overlapping scan cannot pair them a
    // second time.
    mergingHalves_.insert(upper);
    mergingHalves_.insert(lower);
    StartRoutine(MergeToTriangleCards(upper, lower));
    // With no move on the undo stack there is nothing to go back to, so such a merge is not
    // recorded.
    if (SolitaireMatchUndo::Count() >= 1) {
      auto record = std::make_shared<SolitaireMatchUndo>(UserAction::TriangleMerge);
      // ReplayRecord reads the lower half at index 0 and the upper at index 1; keep this order.
      record->listCards = {lowers[i], uppers[i]};
      SolitaireMatchUndo::Push(std::move(record));
    }
  }
  co_await Seconds{0.005f};
  // The next scan waits 0.55 s, longer than the 0.52 s of a merge, so it sees the table after
  // these halves are done.
  StartRoutine(CheckTriangleMerge(0.55f));
  Release("triangle");
}

Routine SolitaireMatch::MergeToTriangleCards(CardController* upper, CardController* lower) {
  auto uH = upper->HandleAs<CardController>();
  auto lH = lower->HandleAs<CardController>();
  ++merges_;
  // The busy time slightly outlasts the routine, which erases both marks itself at 0.52 s.
  MarkBusy(upper, 0.55f);
  MarkBusy(lower, 0.55f);
  lower->SetSiblingIndex(-1);
  lower->SetSortOrder(150);
  engine::World::Current().KillTweens(*lower);
  engine::Play(*lower, engine::MoveTo(*lower, upper->position, 0.5f).Eased(Ease::Linear));
  engine::World::Current().Invoke(*this, 0.5f, [uH, lH] {
    if (CardController* u = uH.Get()) {
      u->M().Set(CardTop::UpperTriangle, false);
      u->RefreshContent();
    }
    // The lower half is hidden and not destroyed, because undo shows the same card again.
    if (CardController* l = lH.Get()) l->SetActive(false);
  });
  co_await Seconds{0.52f};
  --merges_;
  // A card that is gone gives a null key here, and erasing a key that is not in the container does
  // nothing.
  busy_.erase(uH.Get());
  busy_.erase(lH.Get());
  mergingHalves_.erase(uH.Get());
  mergingHalves_.erase(lH.Get());
  if (CardController* l = lH.Get()) RemoveFrom(tableCards, l);
  StartRoutine(RefreshTableFaceUp(0.0f));
}

// --- letters and the marks of a card that leaves ---

void SolitaireMatch::OpenOneLetter(CardTop letter, UserAction action) {
  // The first bearer in table order is opened and the search stops, so one removing card opens one
  // letter.
  for (CardController* c : tableCards) {
    if (!c->M().Has(letter)) continue;
    c->M().Set(letter, false);
    c->RefreshContent();
    auto record = std::make_shared<SolitaireMatchUndo>(action);
    record->listCards.push_back(c->HandleAs<CardController>());
    SolitaireMatchUndo::Push(std::move(record));
    return;
  }
}

void SolitaireMatch::RemoveOneLetterFromTable() { OpenOneLetter(CardTop::Letter, UserAction::LetterOpen); }

void SolitaireMatch::RemoveOneLetterRedFromTable() { OpenOneLetter(CardTop::LetterRed, UserAction::LetterRedOpen); }

void SolitaireMatch::CheckSpecialCardRemove(CardController& card) {
  // The card's own marks are read here before the loop below clears them; with the order reversed
  // no letter would open.
  if (card.M().Has(CardTop::RemoveLetter)) RemoveOneLetterFromTable();
  if (card.M().Has(CardTop::RemoveLetterRed)) RemoveOneLetterRedFromTable();
  if (card.M().Has(CardTop::Bandage)) card.RemoveBandage();
  for (CardTop top :
       {CardTop::MossGreen, CardTop::MossRed, CardTop::RemoveLetter, CardTop::RemoveLetterRed, CardTop::Leaves}) {
    if (!card.M().Has(top)) continue;
    card.M().Set(top, false);
    card.RefreshContent();
  }
}

}  // namespace fh::game
