// Win and loss, the finish, undo replay, hints and guided steps, and the card obstacles.
#include <algorithm>
#include <cmath>

#include "engine/label.hpp"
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

// --- win, loss and finish ---

int SolitairePyramid::GetTableGoldCardCount() const {
  return static_cast<int>(
      std::count_if(tableCards.begin(), tableCards.end(), [](auto* c) { return c->M().cardType == CardType::gold; }));
}

int SolitairePyramid::GetTableBlueCardCount() const {
  return static_cast<int>(
      std::count_if(tableCards.begin(), tableCards.end(), [](auto* c) { return c->M().cardType == CardType::blue; }));
}

// Only zero matters to CheckFinish; the other values are not always true counts. Without gold
// cards the whole table must go, with gold alone just the gold. With both, 3 gold and 2 blue give
// 1, and once the gold is gone the blue cards are counted.
int SolitairePyramid::TargetsLeft() const {
  const auto& levels = LevelDataManager::Instance();
  if (levels.goldCardsCount <= 0) return static_cast<int>(tableCards.size());
  if (levels.blueCardsCount <= 0) return GetTableGoldCardCount();
  if (GetTableGoldCardCount() > 0) return 1;
  return GetTableBlueCardCount();
}

// May be called as often as needed: taps, landings and sweeps all do so. isFinish goes up before
// the routine starts, so the finish runs once.
void SolitairePyramid::CheckFinish() {
  if (isFinish || TargetsLeft() != 0) return;
  const int target = LevelDataManager::Instance().pyramid().targetCombo;
  // Clearing the targets is not enough on a level with a combo target: with a target of 8 and a
  // longest run of 7 the level does not finish.
  if (target > 0 && pyramidCombo.maxIndex < target) return;
  isFinish = true;
  SetCanGameResponse(false);
  StartRoutine(DoFinishAnimation());
}

// With stock left the player can still draw, so moves are looked for only when it is empty.
// Without a waste card there is nothing to match, and the board counts as stuck.
bool SolitairePyramid::IsStuck() const {
  bool stuck = false;
  if (leftCards.empty()) {
    stuck = true;
    if (const CardController* top = WasteTop()) {
      for (const CardController* c : tableCards)
        if (c->IsSelectable() && c->M().isFaceUp && IsTwoCardsMatchable(c->M(), top->M())) {
          stuck = false;
          break;
        }
    }
  }
  const auto& levels = LevelDataManager::Instance();
  // Once the last gold card has gone while blue ones remain, the level is stuck even with cards in
  // the stock; the blue cards have to be cleared before the last gold one.
  if (levels.blueCardsCount > 0 && GetTableGoldCardCount() == 0 && GetTableBlueCardCount() > 0) stuck = true;
  return stuck;
}

void SolitairePyramid::CheckGameEnd() {
  const bool stuck = IsStuck();
  CheckFinish();
  // An empty table with an empty stock also looks stuck to IsStuck, since no card can match.
  // CheckFinish has therefore just had its turn, and a win stops the offer here.
  if (!stuck || isFinish) return;
  auto& hooks = BoardLinks();
  // A player who still has free jokers is pointed to them and does not get the out-of-cards panel.
  if (hooks.freeJokersLeft && hooks.freeJokersLeft() > 0) {
    if (hooks.showFreeJokerGuide) hooks.showFreeJokerGuide();
    return;
  }
  // A level without gold cards loses for want of cards, not of gold.
  constexpr int kLoseALife = 0, kLeftFewGoldCards = 2;
  int reason = kLoseALife, left = 0;
  // With one gold card left the reason is 2 and left is 1; with two or more, both stay 0.
  if (LevelDataManager::Instance().goldCardsCount > 0 && GetTableGoldCardCount() <= 1) {
    reason = kLeftFewGoldCards;
    left = GetTableGoldCardCount();
  }
  if (hooks.setOutOfCardsReason) hooks.setOutOfCardsReason(reason, left);
  if (hooks.openPanel) hooks.openPanel("UIAddMoves", "");
}

// Pays 500 for each card left in the stock and on the table. Table cards can remain on a won level
// when only gold or blue ones were its targets.
Routine SolitairePyramid::DoFinishAnimation() {
  HideTips();
  const int s = static_cast<int>(leftCards.size());
  const int n = static_cast<int>(tableCards.size());
  auto unpaid = FlyStockAway(500);
  for (int j = 0; j < n; ++j) {
    CardController& c = *tableCards[static_cast<std::size_t>(j)];
    // The last card in the list leaves first: three cards get delays of 0.4, 0.2 and 0 seconds.
    const float delay = static_cast<float>(n - 1 - j) * 0.2f;
    c.DoFade(delay);
    engine::Play(c, engine::MoveTo(c, {c.position.x, c.position.y + 50}, 0.6f).Delayed(delay));
    SetScore(Score() + 500);
    StartRoutine(AddScoreAnimationCoroutine(c.position, 500, static_cast<float>(j) * 0.2f));
  }
  auto& stars = AddChild<engine::ParticleEmitter>("WinStars");
  stars.inheritLayer = false;
  stars.sortingLayer = engine::layer::kHud - 1;
  stars.Load("star_burst");
  for (int i = 0; i < s; ++i) {
    PlayCardSound("card_up");
    if (i + 1 < s) co_await Seconds{0.1f};
  }
  if (s > 0) co_await Seconds{0.1f};
  // The loop above has used 0.1 seconds for each stock card, and this waits out the rest of the
  // table's animation. With 4 stock and 5 table cards, 0.4 + 1.2 gives 1.6 seconds, which is 0.2 *
  // 5 + 0.6. The minimum of 0.5 applies when the stock took longer.
  co_await Seconds{std::max(0.5f, 0.2f * static_cast<float>(n) + 0.6f - 0.1f * static_cast<float>(s))};
  // Every point is in the score before the result is taken: the stock cards' and the coins still flying.
  while (*unpaid > 0 || bombsPending_ > 0 || !limbo.empty()) co_await engine::NextFrame{};
  if (coinBonus) coinBonus->SettleCoins();
  if (BoardLinks().showGameWin) BoardLinks().showGameWin();
}

// --- undo ---

void SolitairePyramid::ReplayRecord() {
  // One undo may replay several records. Vines, keys and locks are side effects of a move, so
  // their branches call chain to go on to the record below; a draw or a table card ends the
  // series.
  auto record = SolitaireMatchUndo::Pop();
  if (!record) {
    SolitaireMatchUndo::SetCanDoUndo(true);
    return;
  }
  // CanUndoNow is asked with undo switched on, and the switch goes off again before the next
  // record is replayed.
  auto chain = [this] {
    SolitaireMatchUndo::SetCanDoUndo(true);
    if (SolitaireMatchUndo::CanUndoNow()) {
      SolitaireMatchUndo::SetCanDoUndo(false);
      ReplayRecord();
    }
  };
  auto self = HandleAs<SolitairePyramid>();
  // Null when the record has no cards or its card no longer exists; the branches that use it test
  // for that.
  CardController* c = record->listCards.empty() ? nullptr : record->listCards.front().Get();
  switch (record->userAction) {
    case UserAction::TurnOneCard: {
      // Only the card that draw turned goes back, and only while it is still the waste's top; a record that no
      // longer matches the piles is dropped.
      if (!c || WasteTop() != c) {
        SolitaireMatchUndo::SetCanDoUndo(true);
        return;
      }
      SetCanGameResponse(false);
      c->SetSortOrder(200);
      RemoveFrom(reserveCards, c);
      // The card becomes the next one to draw again, and the others move back one place: the card
      // now at index 1 goes to StockPlace(1) with draw order 199.
      leftCards.insert(leftCards.begin(), c);
      c->SetParent(*rootLeft);
      engine::World::Current().KillTweens(*c);
      engine::Play(*c, engine::JumpTo(*c, StockPlace(0), 20.0f, 1.0f / 3.0f));
      c->M().isFaceUp = false;
      c->TurnSide(180.0f, 11.0f / 30.0f);
      for (std::size_t i = 1; i < leftCards.size(); ++i) {
        CardController& other = *leftCards[i];
        engine::Play(other, engine::MoveTo(other, StockPlace(static_cast<int>(i)), 1.0f / 3.0f));
        other.SetSortOrder(200 - static_cast<int>(i));
      }
      TryUndoLeavesCards();
      TryUndoChainCards();
      ChangeArrowCards(true);
      auto cardH = record->listCards.front();
      // Waits as long as the card takes to turn over, slightly more than its jump. Input opens
      // only then, so the card cannot be drawn again in mid-flight.
      engine::World::Current().Invoke(*this, 11.0f / 30.0f, [self, cardH] {
        SolitairePyramid* b = self.Get();
        if (!b) return;
        if (CardController* card = cardH.Get(); card && Contains(b->leftCards, card)) {
          card->M().location = CardLocation::Left;
          card->SetSortOrder(card->Index());
        }
        b->SetCanGameResponse(true);
        SolitaireMatchUndo::SetCanDoUndo(true);
      });
      return;
    }
    case UserAction::TableToReserve: {
      // A card that has since left the waste cannot be returned, and its record is dropped.
      if (!c || !Contains(reserveCards, c)) {
        SolitaireMatchUndo::SetCanDoUndo(true);
        return;
      }
      SetCanGameResponse(false);
      c->SetParent(*rootTable);
      c->M().isFaceUp = true;
      c->SetSortOrder(200);
      engine::World::Current().KillTweens(*c);
      engine::Play(*c, engine::RotateTo(*c, -c->M().angle, 0.5f));
      c->TurnSide(0.0f, 0.5f);
      auto cardH = record->listCards.front();
      engine::Play(*c, engine::MoveTo(*c, c->GetTapblePos(), 0.6f).Then([self, cardH] {
        SolitairePyramid* b = self.Get();
        CardController* card = cardH.Get();
        if (!b || !card) return;
        SolitaireMatchUndo::SetCanDoUndo(true);
        card->SetSortOrder(card->Index());
        if (Contains(b->tableCards, card)) card->M().location = CardLocation::Table;
        b->SetCanGameResponse(true);
        b->StartRoutine(b->RefreshFaceUp(0.1f));
      }));
      RemoveFrom(reserveCards, c);
      // The card goes to the end of the list and not to its old position, so the order of
      // tableCards says nothing about how cards overlap; Index() does.
      tableCards.push_back(c);
      c->M().location = CardLocation::Table;
      // The stored score is put back whole, so the points need not be worked out again from a run
      // that has changed.
      SetScore(record->score);
      pyramidCombo.Subtract(c->M().cardType);
      RefreshTargets();
      TryUndoLeavesCards();
      TryUndoChainCards();
      SolitaireMatchUndo::SetCanDoUndo(true);
      return;
    }
    case UserAction::BandageRemove: {
      if (c) {
        c->RestoreBandage();
        c->RefreshContent();
      }
      // The tap's own step of the leaves and chains goes back too; the draw below it takes back its own.
      TryUndoLeavesCards();
      TryUndoChainCards();
      // 1 means that the tap also drew a stock card, whose record comes next.
      if (record->param == 1) {
        chain();
      } else {
        SolitaireMatchUndo::SetCanDoUndo(true);
      }
      return;
    }
    case UserAction::VineGreenRemove:
    case UserAction::VineRedRemove: {
      const CardTop vine = record->userAction == UserAction::VineGreenRemove ? CardTop::VineGreen : CardTop::VineRed;
      for (auto& h : record->listCards)
        if (CardController* card = h.Get()) {
          card->M().Set(vine);
          card->RefreshContent();
        }
      chain();
      return;
    }
    case UserAction::KeyLockGray:
    case UserAction::KeyLockBlue:
    case UserAction::KeyLockGreen:
    case UserAction::KeyLockRed:
    case UserAction::KeyLockPurple: {
      static constexpr CardTop kKeys[] = {CardTop::KeyGray, CardTop::KeyBlue, CardTop::KeyGreen, CardTop::KeyRed,
                                          CardTop::KeyPurple};
      static constexpr CardTop kLocks[] = {CardTop::LockGray, CardTop::LockBlue, CardTop::LockGreen, CardTop::LockRed,
                                           CardTop::LockPurple};
      // The colour is the distance from KeyLockGray, so KeyLockGreen gives 2. These actions must
      // stay consecutive and in the order of both tables.
      const int colour = static_cast<int>(record->userAction) - static_cast<int>(UserAction::KeyLockGray);
      for (std::size_t i = 0; i < record->listCards.size(); ++i)
        if (CardController* card = record->listCards[i].Get()) {
          // The first param cards of the record had keys and the rest had locks. With param 2 and
          // three cards, the first two get keys back and the third a lock.
          card->M().Set(static_cast<int>(i) < record->param ? kKeys[colour] : kLocks[colour]);
          card->RefreshContent();
        }
      chain();
      return;
    }
    default:
      chain();
      return;
  }
}

// --- hints and guided steps ---

std::vector<CardController*>& SolitairePyramid::FindTipsCards() {
  // Fills the shared tipsCards with the matching table cards, or with the top stock card alone
  // when there are none. The result is a reference, so the next call overwrites it.
  tipsCards.clear();
  const CardController* top = WasteTop();
  if (top && top->IsSelectable()) {
    for (CardController* c : tableCards)
      if (c->IsSelectable() && c->M().isFaceUp && IsTwoCardsMatchable(c->M(), top->M())) tipsCards.push_back(c);
  }
  if (tipsCards.empty() && !leftCards.empty()) tipsCards.push_back(leftCards.front());
  return tipsCards;
}

void SolitairePyramid::CheckTipMiss() {
  HideTips();
  FindTipsCards();
  // The list never mixes the two piles, so its first card tells whether a table move was there to
  // miss or only a draw.
  if (tipsCards.empty() || !Contains(tableCards, tipsCards.front())) return;
  PlayCardSound("should_undo");
  for (CardController* c : tipsCards) {
    engine::World::Current().KillTweens(*c);
    const float y = c->M().pos.y;
    const float x = c->M().pos.x;
    // Starts from the card's own place, because a tween stopped halfway may have left it
    // elsewhere. The bob takes 0.6 seconds and ends at the same height.
    c->position = c->M().pos;
    engine::Sequence bob;
    bob.Append(engine::MoveTo(*c, {x, y + 8}, 0.1f).Eased(Ease::OutSine));
    bob.Append(engine::MoveTo(*c, {x, y - 8}, 0.2f).Eased(Ease::InOutSine));
    bob.Append(engine::MoveTo(*c, {x, y + 8}, 0.2f).Eased(Ease::InOutSine));
    bob.Append(engine::MoveTo(*c, {x, y}, 0.1f).Eased(Ease::OutSine));
    engine::Play(*c, std::move(bob).Build());
  }
}

void SolitairePyramid::CheckGuide() {
  if (GuidSteps() <= 0 || !canTip || isFinish) return;
  HideTips();
  FindTipsCards();
  if (!tipsCards.empty()) ShowGuideMask();
  MarkTips(true);
}

// --- obstacles ---

void SolitairePyramid::RemoveOneColorKeysAndLocks(CardTop key) {
  // Clears one colour's keys and locks from all table cards and keeps them in a single record, so
  // undo restores them together. Cards outside tableCards are not touched.
  PlayCardSound("unlock");
  static constexpr std::pair<CardTop, CardTop> kPairs[] = {{CardTop::KeyGray, CardTop::LockGray},
                                                           {CardTop::KeyBlue, CardTop::LockBlue},
                                                           {CardTop::KeyGreen, CardTop::LockGreen},
                                                           {CardTop::KeyRed, CardTop::LockRed},
                                                           {CardTop::KeyPurple, CardTop::LockPurple}};
  int colour = 0;
  // The place in this table doubles as the offset from KeyLockGray that names the undo action.
  for (int i = 0; i < 5; ++i)
    if (kPairs[i].first == key) colour = i;
  const CardTop lock = kPairs[colour].second;
  auto record =
      std::make_shared<SolitaireMatchUndo>(static_cast<UserAction>(static_cast<int>(UserAction::KeyLockGray) + colour));
  auto strip = [&](CardTop mark) {
    for (CardController* c : tableCards) {
      if (!c->M().Has(mark)) continue;
      c->M().Set(mark, false);
      engine::Play(*c, engine::Punch(*c, {c->scale.x * 0.1f, c->scale.y * 0.1f}, 0.3f));
      c->RefreshContent();
      record->listCards.push_back(c->HandleAs<CardController>());
    }
  };
  strip(key);
  // Keys have to be stripped first: at this point the list holds only them, and param marks where
  // the locks begin.
  record->param = static_cast<int>(record->listCards.size());
  strip(lock);
  DelayPushUndo(std::move(record), 0.9f);
}

// Frees a card of its marks as it leaves the table. A key also opens the locks of its colour on
// the cards that stay. Vines are not handled here; callers run CheckVineRemove afterwards.
void SolitairePyramid::CheckSpecialCardRemove(CardController& card) {
  for (CardTop key : {CardTop::KeyGray, CardTop::KeyBlue, CardTop::KeyGreen, CardTop::KeyRed, CardTop::KeyPurple})
    if (card.M().Has(key)) RemoveOneColorKeysAndLocks(key);
  if (card.M().Has(CardTop::Bandage)) card.RemoveBandage();
  for (CardTop mark : {CardTop::MossGreen, CardTop::MossRed, CardTop::Leaves, CardTop::Chain, CardTop::LockGray,
                       CardTop::LockBlue, CardTop::LockGreen, CardTop::LockRed, CardTop::LockPurple})
    if (card.M().Has(mark)) {
      card.M().Set(mark, false);
      card.RefreshContent();
    }
}

}  // namespace fh::game
