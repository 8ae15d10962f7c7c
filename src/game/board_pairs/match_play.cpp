// Level start, taps, the pair rule and the suit-fill merge, the stock and the waste.
#include <algorithm>
#include <cmath>

#include "engine/context.hpp"
#include "engine/label.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/board_names.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {

namespace {

bool IsLuckySuitCard(const CardModel& m) { return LuckySuitOf(m.cardType) != CardKind::invalid; }

// The index is the suit's number in CardKind: entry 2, Club, is tested against kind 2. Reordering
// this list would pair tops with the wrong suits.
constexpr CardTop kFillTops[] = {CardTop::Spade, CardTop::Heart, CardTop::Club, CardTop::Diamond};

}  // namespace

void SolitaireMatch::Awake() {
  BoardOf::Awake();
  leftCardSpace = 10;
  // The stock grows to the left from its anchor, clear of the free joker; the removed pile lies by the boosters.
  transformLeftStartPos->position = {-20.0f, -262.0f};
  transformReservesStartPos->position = {140.0f, -262.0f};
  // An end position already in the scene is kept; only a missing one is created.
  if (!transformMatchEndPos) {
    Node* n = Find("MatchEndPos");
    if (!n) {
      n = &AddChild<Node>("MatchEndPos");
      n->position = {400.0f, -262.0f};
    }
    transformMatchEndPos = n->GetHandle();
  }
  // Climbs to the ancestor directly below "BottomViews", or to the root if there is none, so that
  // the combo display can be found anywhere in the same view.
  Node* view = this;
  while (view->Parent() && view->Parent()->Name() != "BottomViews") view = view->Parent();
  if (!combo) {
    if (auto* c = dynamic_cast<Combo*>(view->FindDeep("Combo"))) {
      combo = c->HandleAs<Combo>();
    } else {
      auto& made = AddChild<Combo>();
      made.anchor = Vec2{0, 1};
      made.position = {200, -48};
      made.inheritLayer = false;
      made.sortingLayer = engine::layer::kHud;
      combo = made.HandleAs<Combo>();
    }
  }
  // Has to follow the search above, which settles which combo display is used.
  if (solitareMatchScore) solitareMatchScore->combo = combo;
  AddPileMarker("StockSlot", "art/cards/stock_marker.svg", StockPlace(0));
  AddPileMarker("WasteSlot", "art/cards/waste_marker.svg", WastePlace());
  AddPileMarker("MatchedSlot", "art/cards/matched_marker.svg", transformMatchEndPos->position);
}

void SolitaireMatch::OnEnable() {
  // Enabling the board again must not deal the level a second time.
  if (started_) return;
  started_ = true;
  StartLevel();
}

std::shared_ptr<CardModel> SolitaireMatch::NewStockCard() const {
  return LevelDataManager::Instance().GetCardFromPair();
}

// Input is shut while at least one reason is held. With "start" and "draw" both held, releasing
// "draw" alone leaves the board shut.
void SolitaireMatch::Hold(const std::string& why) {
  holds_.insert(why);
  SetCanGameResponse(false);
}

void SolitaireMatch::Release(const std::string& why) {
  // Erases through the iterator, so one call takes out one entry. Releasing a reason that is not
  // held changes nothing.
  if (auto it = holds_.find(why); it != holds_.end()) holds_.erase(it);
  SetCanGameResponse(holds_.empty());
}

bool SolitaireMatch::SequenceRunning() const {
  return sweeps_ > 0 || fireworksLaunching_ > 0 || merges_ > 0 || bombsPending_ > 0;
}

void SolitaireMatch::MarkBusy(const CardController* card, float seconds) {
  // A new entry starts at 0, and a later end wins: a card busy until 10.7 that is marked at 10.0
  // for 0.55 seconds stays busy until 10.7.
  busy_[card] = std::max(busy_[card], Now() + static_cast<double>(seconds));
}

// Entries may outlive their time in the map; the comparison with the clock is what ends them.
bool SolitaireMatch::IsBusy(const CardController* card) const {
  auto it = busy_.find(card);
  return it != busy_.end() && it->second > Now();
}

// Sums points that were awarded but neither paid nor cancelled yet.
int SolitaireMatch::PointsInTheAir() const {
  int n = 0;
  for (const auto& p : inTheAir_)
    if (!p->paid && !p->cancelled) n += p->points;
  return n;
}

void SolitaireMatch::StartLevel() {
  auto& levels = LevelDataManager::Instance();
  levels.isPyrimad = false;
  isFinish = false;
  const int level = levels.CurrentLevel();
  // Taken before the level data is built. AddPreBoostersCoroutine releases it once the opening
  // cards are in place.
  Hold("start");
  if (auto error = levels.GenarateLevelData(level)) {
    // Nothing of the level has begun: the board stays shut, no play is counted and no life is at stake.
    LevelCannotBePlayed(*this, level, *error);
    return;
  }
  SystemPorting::EnterLevel(level);
  levels.AddOneLevelPlayTimes(level);
  // Reached only after the level data was built, so a level that fails to load takes no boosters.
  const PreLevelBoosters boosters = TakePreLevelBoosters(levels.GetLevelToTalTurnCount(level));

  matchedCards.clear();
  DealLevel("CardSolitaireMatch");
  SolitaireMatchUndo::SetCanDoUndo(true);
  haveTriangleCards = std::any_of(levels.talbleCardList.begin(), levels.talbleCardList.end(),
                                  [](const auto& record) { return record->IsTriangle(); });
  if (!levels.talbleCardList.empty() || !levels.handCardList.empty())
    StartRoutine(AddPreBoostersCoroutine(boosters.joker, boosters.add3, boosters.turnOver));
  lastAcionTime = Now();
  StartRoutine(RefreshFaceUp(0.6f));
  guideMask->SetActive(false);
  const float cardScale = kCardScaleFactor * levels.pairs().levelScale;
  for (const char* name : {"StockSlot", "WasteSlot", "MatchedSlot"})
    if (Node* slot = Find(name)) slot->size = {130.0f * cardScale, 170.0f * cardScale};
  if (auto& hooks = BoardLinks(); hooks.resetLevelVideoCards) hooks.resetLevelVideoCards();
  RefreshDrawOrder();
}

Routine SolitaireMatch::AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount) {
  co_await Seconds{1.0f};
  // Each insertion is awaited, so the joker is in the stock before the three extra cards follow.
  if (isUserJoker) co_await AddJokerToLeftCardsCoroutine();
  if (isUserAdd3) co_await AddCardsToLeftCardsCoroutine(3);
  if (turnOverCount > 0) {
    StartRoutine(AddTurnOverToLeftCardsCoroutine(turnOverCount));
    // The turn-over cards run in their own routine, so their time is computed: for two cards the
    // last starts at 0.2 seconds and flies 0.5, which is the 0.7 waited here.
    co_await Seconds{static_cast<float>(turnOverCount) * 0.1f + 0.5f};
  }
  co_await Seconds{0.3f};
  // No card is drawn here: the player opens the stock.
  Release("start");
}

void SolitaireMatch::TestWin() {
  SetScore(1000);
  StartRoutine(DoFinishAnimation());
}

// --- the rules ---

bool SolitaireMatch::IsTwoCardsMatchable(const CardModel& a, const CardModel& b) {
  // A joker pairs with any card, another joker included.
  if (a.cardType == CardType::joker || b.cardType == CardType::joker) return true;
  // -1 stands for no rank, so two cards without a rank are not equal by it.
  if (a.number == b.number && a.number != -1) return true;
  return LuckySuitMatches(a, b);
}

// Answers in either order of the cards, but exactly one must be a suit-fill card; two of them, or
// none, cannot merge.
bool SolitaireMatch::IsTwoCardKindFillable(const CardModel& first, const CardModel& second) {
  const bool fa = first.IsKindFillCard(), fb = second.IsKindFillCard();
  if (fa == fb) return false;
  const CardModel& fill = fa ? first : second;
  const CardModel& other = fa ? second : first;
  // Only a ranked card can give the suit-fill card its rank.
  if (other.number < 1 || other.number > 13) return false;
  // A fill card showing the Heart top accepts a heart 9 but not a club 9. A card with several tops
  // accepts each of those suits.
  for (int s = 0; s < 4; ++s)
    if (fill.Has(kFillTops[s]) && other.cardKind == static_cast<CardKind>(s)) return true;
  return false;
}

// --- taps ---

void SolitaireMatch::OnPress(Vec2 world) {
  auto& hooks = BoardLinks();
  if (!canGameResponse_ || (hooks.hasPanelShowing && hooks.hasPanelShowing())) return;
  // Cards on their way somewhere are not there to be picked.
  CardController* card = nullptr;
  // Where cards overlap, the one with the highest index takes the press. Busy and limbo cards are
  // skipped, so a press goes through them to the card below.
  for (CardController* c : AllCards()) {
    if (IsBusy(c) || Contains(limbo, c) || !c->ActiveInHierarchy() || !c->Covers(world)) continue;
    if (!card || c->Index() > card->Index()) card = c;
  }
  if (card) {
    switch (card->M().location) {
      case CardLocation::Table:
        if (Contains(tableCards, card) && card->IsSelectable() && IsTableCardTapable(*card)) {
          DoSelect(*card);
          return;
        }
        // A covered or locked card is not picked; the press then counts as one on the open board
        // and may drop the selection.
        break;
      case CardLocation::Left:
        if (!leftCards.empty() && leftCards.front() == card) {
          OnButtonLeftToRerversTaped();
          return;
        }
        break;
      case CardLocation::Reserve1:
        if (Contains(reserveCards, card)) {
          OnButtonReserve1Taped();
          return;
        }
        break;
      default:
        break;
    }
  }
  // A press on the open board drops the pending selection.
  const bool open = world.x > -510.0f && world.x < 510.0f && world.y > -175.0f && world.y < 295.0f;
  if (open && currentSelectCard) Deselect();
}

void SolitaireMatch::Deselect() {
  if (!currentSelectCard) return;
  // The card is told before the pointer is cleared, as nothing else here remembers which card was
  // selected.
  currentSelectCard->SetSelect(false);
  currentSelectCard = nullptr;
}

// The first tap stores a card, and the second tries a merge, then a pair. If neither fits, the
// second card becomes the new selection, so the player can go on from there.
void SolitaireMatch::DoSelect(CardController& card) {
  lastAcionTime = Now();
  PlayCardSound("focus");
  if (!currentSelectCard) {
    currentSelectCard = &card;
    card.SetSelect(true);
    return;
  }
  card.SetSelect(true);
  // Tapping the selected card again keeps it selected.
  if (currentSelectCard == &card) return;
  CardController& first = *currentSelectCard;
  // The merge goes first: a fill card and its partner could also pass the pair rule, and then both
  // would be played away instead of joined.
  if (CheckKindCardMerge(card)) {
    first.SetSelect(false);
    card.SetSelect(false);
    currentSelectCard = nullptr;
    HideTips();
    CallLater(0.5f, &SolitaireMatch::CheckFinishOneStepGuide);
    ChangeLeavesCards(false);
    return;
  }
  if (IsTwoCardsMatchable(first.M(), card.M())) {
    PlayPair(first, card);
    return;
  }
  first.SetSelect(false);
  currentSelectCard = &card;
}

// Position and angle come from the model, not from the node, so a card caught in mid-flight is
// still recorded at its proper place.
SolitaireMatch::Snapshot SolitaireMatch::Take(CardController& card) const {
  Snapshot s;
  s.card = &card;
  s.pile = card.M().location;
  s.index = card.Index();
  s.pos = card.M().pos;
  s.angle = card.M().angle;
  s.tops = card.M().isTopsValid;
  s.kind = card.M().cardKind;
  s.number = card.M().number;
  return s;
}

// Puts back the model's values and the index only. The pile in the snapshot is not applied here,
// so moving the card between lists is left to the caller.
void SolitaireMatch::Restore(const Snapshot& s) const {
  CardModel& m = s.card->M();
  m.isTopsValid = s.tops;
  m.cardKind = s.kind;
  m.number = s.number;
  m.angle = s.angle;
  m.pos = s.pos;
  s.card->SetIndex(s.index);
}

void SolitaireMatch::PlayPair(CardController& first, CardController& second) {
  ChangeLeavesCards(false);
  SolitaireMatchUndo::SetCanDoUndo(false);
  auto record = std::make_shared<SolitaireMatchUndo>(UserAction::MatchTwoCards);
  record->listCards = {first.HandleAs<CardController>(), second.HandleAs<CardController>()};
  PairRecord saved;
  // Taken before either card is handled, since handling changes pile, location and tops. The order
  // matches listCards: first, then second.
  saved.cards = {Take(first), Take(second)};
  const CardModel &a = first.M(), &b = second.M();
  const bool aJoker = a.cardType == CardType::joker, bJoker = b.cardType == CardType::joker;
  // Finds a partner that goes back to the stock instead of the removed pile. A joker with a 7
  // marks the 7, as does a lucky suit card with a normal 7; two jokers mark neither.
  const bool markSecond = (aJoker && !bJoker) || (IsLuckySuitCard(a) && b.cardType == CardType::normal);
  const bool markFirst = (bJoker && !aJoker) || (IsLuckySuitCard(b) && a.cardType == CardType::normal);
  // The models are live references, so locations, suits and the score position are read before
  // handle moves the cards.
  const bool onTable = a.location == CardLocation::Table || b.location == CardLocation::Table;
  const CardKind kindA = a.cardKind, kindB = b.cardKind;
  const Vec2 at = second.LocalToWorld({});
  // Returns what happened to the card, for the undo record: 1 went to the stock, 2 only lost its
  // bandage and stays where it lies, 0 went to the removed pile. A bandage wins over the mark.
  auto handle = [this](CardController& c, bool marked) {
    if (marked && !c.M().Has(CardTop::Bandage)) {
      TableCardToToLeftCards(c);
      return 1;
    }
    if (c.M().Has(CardTop::Bandage)) {
      c.RemoveBandage();
      c.SetSelect(false);
      return 2;
    }
    MoveToMatched(c);
    return 0;
  };
  record->paramSecond = handle(second, markSecond);
  record->param = handle(first, markFirst);
  if (onTable) {
    StartRoutine(RefreshTableFaceUp(0.0f));
    StartRoutine(CheckTriangleMerge(0.01f));
  }
  if (solitareMatchScore) {
    saved.points = solitareMatchScore->AddScore(kindA, kindB, at);
    // The record and this list refer to the same points, so PointsInTheAir sees when they are paid
    // or cancelled.
    inTheAir_.push_back(saved.points);
  }
  // A card sent to the stock has opened its letters already and lost its openers there.
  for (CardTop opener : {CardTop::RemoveLetter, CardTop::RemoveLetterRed})
    for (CardController* c : {&second, &first})
      if (c->M().Has(opener))
        opener == CardTop::RemoveLetter ? RemoveOneLetterFromTable() : RemoveOneLetterRedFromTable();
  CheckVineRemove();
  // The record goes on the stack now, above the letters and vines it caused, so that later moves lie above
  // it; undo stays shut until its wait is over.
  pairRecords_[record.get()] = saved;
  SolitaireMatchUndo::Push(record);
  const std::uint64_t ticket = SolitaireMatchUndo::Announce();
  ++pendingPairs_;
  auto self = HandleAs<SolitaireMatch>();
  // Runs at 0.8 seconds, just before a card bound for the removed pile lands at 0.83. Such a card
  // is therefore still counted in flyingToMatched_, and its landing opens undo instead.
  engine::World::Current().Invoke(*this, 0.8f, [self, ticket] {
    SolitaireMatchUndo::Withdraw(ticket);
    SolitaireMatch* b = self.Get();
    if (!b) return;
    --b->pendingPairs_;
    // A pair that sent no card to the removed pile has no landing to open undo.
    if (b->flyingToMatched_ == 0) SolitaireMatchUndo::SetCanDoUndo(true);
  });
  currentSelectCard = nullptr;
  HideTips();
  CheckFinishOneStepGuide();
  CallLater(0.5f, &SolitaireMatch::ShowTipsRightNow);
  // By 0.6 seconds a card sent to the stock has landed (0.5) and is no longer busy (0.55), so the
  // check sees settled piles.
  CallLater(0.6f, &SolitaireMatch::CheckGameEnd);
  if (coinBonus) coinBonus->AddCombo();
}

// Needs a selected card. It stops at the first suit that merges, so a fill card with several tops
// uses up only one of them.
bool SolitaireMatch::CheckKindCardMerge(CardController& tapped) {
  bool merged = false;
  CardController& first = *currentSelectCard;
  merged |= CheckTwoCardKindMerge(first, tapped, CardTop::Spade, CardKind::spade);
  if (!merged) merged |= CheckTwoCardKindMerge(first, tapped, CardTop::Heart, CardKind::heart);
  if (!merged) merged |= CheckTwoCardKindMerge(first, tapped, CardTop::Club, CardKind::club);
  if (!merged) merged |= CheckTwoCardKindMerge(first, tapped, CardTop::Diamond, CardKind::diamond);
  return merged;
}

bool SolitaireMatch::CheckTwoCardKindMerge(CardController& first, CardController& second, CardTop top, CardKind kind) {
  CardController* fill = nullptr;
  CardController* absorbed = nullptr;
  // Only a ranked card merges: a joker or a lucky card has no rank to give.
  auto ranked = [](const CardController& c) { return c.M().number >= 1 && c.M().number <= 13; };
  // The fill card may be either of the two. The other must have this suit and a rank and must not
  // be a fill card itself.
  if (first.M().Has(top) && second.M().cardKind == kind && ranked(second) && !second.M().IsKindFillCard()) {
    fill = &first;
    absorbed = &second;
  } else if (second.M().Has(top) && first.M().cardKind == kind && ranked(first) && !first.M().IsKindFillCard()) {
    fill = &second;
    absorbed = &first;
  } else {
    return false;
  }
  const bool fillWasFirst = fill == &first;
  absorbed->SetSortOrder(100);
  auto record = std::make_shared<SolitaireMatchUndo>(UserAction::KindCardMerge);
  record->listCards = {absorbed->HandleAs<CardController>(), fill->HandleAs<CardController>()};
  record->param = static_cast<int>(top);
  // The fill card's old state goes into mergeRecords_ and the absorbed card's into the first slot
  // of pairRecords_, both under the record's address. They must be saved before the delayed step
  // below overwrites suit and rank.
  mergeRecords_[record.get()] = Take(*fill);
  pairRecords_[record.get()].cards[0] = Take(*absorbed);
  SolitaireMatchUndo::Push(record);
  // Slightly longer than the 0.5 second flight, so neither card can be tapped before the delayed
  // step frees them.
  MarkBusy(absorbed, 0.55f);
  MarkBusy(fill, 0.55f);
  ++merges_;
  // Old tweens must stop first, or they would pull the card away from its new path.
  engine::World::Current().KillTweens(*absorbed);
  engine::Play(*absorbed, engine::RotateTo(*absorbed, fill->rotation, 0.5f));
  auto self = HandleAs<SolitaireMatch>();
  auto aH = absorbed->HandleAs<CardController>();
  auto fH = fill->HandleAs<CardController>();
  engine::Play(*absorbed, engine::MoveTo(*absorbed, fill->M().pos, 0.5f));
  engine::World::Current().Invoke(*this, 0.5f, [self, aH, fH, top, fillWasFirst] {
    SolitaireMatch* b = self.Get();
    CardController* a = aH.Get();
    CardController* f = fH.Get();
    if (!b) return;
    // Counted down before the cards are checked; otherwise a destroyed card would leave
    // SequenceRunning true for good.
    --b->merges_;
    b->busy_.erase(a);
    b->busy_.erase(f);
    if (!a || !f) return;
    // The absorbed card is hidden, not destroyed, because the undo record still refers to it.
    a->SetActive(false);
    // A fill card with a Heart top that absorbs a heart 9 becomes a heart 9 without that top.
    f->M().cardKind = a->M().cardKind;
    f->M().number = a->M().number;
    f->M().Set(top, false);
    f->RefreshContent();
    if (a->M().location == CardLocation::Reserve1) {
      RemoveFrom(b->reserveCards, a);
      b->RefreshWasteOrder();
    } else {
      RemoveFrom(b->tableCards, a);
    }
    b->StartRoutine(b->RefreshTableFaceUp(0.0f));
    b->StartRoutine(b->CheckTriangleMerge(fillWasFirst ? 0.1f : 0.01f));
    // The table may have lost its last card, or its last move.
    b->ApplyWinRule();
    b->CallLater(0.6f, &SolitaireMatch::CheckGameEnd);
  });
  return true;
}

// The card changes lists at once and the flight is only for show. Its model's location is not
// changed here, so the list, not the location, tells that it was removed.
void SolitaireMatch::MoveToMatched(CardController& card) {
  matchedCards.push_back(&card);
  const bool fromTable = card.M().location == CardLocation::Table;
  if (fromTable) {
    card.SetSortOrder(100);
    RemoveFrom(tableCards, &card);
    NotifyQuestCardedRemoveTable(card);
  } else if (card.M().location == CardLocation::Reserve1) {
    RemoveFrom(reserveCards, &card);
    RefreshWasteOrder();
  }
  if (currentSelectCard == &card) currentSelectCard = nullptr;
  ++flyingToMatched_;
  // The card leaves the piles at once; it draws above the table while it flies.
  card.inheritLayer = false;
  card.sortingLayer = engine::layer::kHud - 3;
  // The world position is read under the old parent and converted under the new one, so the card
  // does not jump on screen.
  const Vec2 world = card.LocalToWorld({});
  card.SetParent(*this);
  card.position = WorldToLocal(world);
  auto self = HandleAs<SolitaireMatch>();
  auto h = card.HandleAs<CardController>();
  engine::World::Current().Invoke(card, 1.0f / 3.0f, [h] {
    if (CardController* c = h.Get()) c->imageSelect->SetActive(false);
  });
  engine::World::Current().KillTweens(card);
  // Turn and move both wait a third of a second, as long as the selection mark stays visible.
  engine::Play(card, engine::RotateTo(card, 0.0f, 0.3f).Delayed(1.0f / 3.0f));
  card.TurnSide(180.0f, 0.3f, 1.0f / 3.0f);
  engine::Play(card, engine::MoveTo(card, transformMatchEndPos->position, 0.5f).Delayed(1.0f / 3.0f));
  // The delay is the wait plus the 0.5 second move. The timer belongs to the board and lowers the
  // count even if the card is gone, so undo still opens again.
  engine::World::Current().Invoke(*this, 1.0f / 3.0f + 0.5f, [self, h] {
    SolitaireMatch* b = self.Get();
    if (!b) return;
    --b->flyingToMatched_;
    if (CardController* c = h.Get()) {
      c->UnselectRightNow();
      // The removed pile lies under everything else.
      c->sortingLayer = engine::layer::kBoard + 1;
    }
    SolitaireMatchUndo::SetCanDoUndo(true);
  });
  // A card from the waste cannot empty the table, so only table cards need the test.
  if (fromTable) ApplyWinRule();
}

void SolitaireMatch::ApplyWinRule() {
  // isFinish lets the win start once, although several moves and timers may call this for the same
  // empty table.
  if (!tableCards.empty() || isFinish) return;
  isFinish = true;
  // No release of "won" follows here, so other holds that end later cannot reopen the board during
  // the finish.
  holds_.insert("won");
  SetCanGameResponse(false);
  StartRoutine(DoFinishAnimation());
}

// --- the stock and the waste ---

void SolitaireMatch::OnButtonLeftToRerversTaped() {
  if (!canGameResponse_ || leftCards.empty()) return;
  if (IsBusy(leftCards.front())) return;
  // Stays shut until the drawn card lands or the recycling ends.
  SolitaireMatchUndo::SetCanDoUndo(false);
  // A turnover card at the front is not drawn: it is used up, and the waste returns to the stock.
  // The undo stack is cleared, so this cannot be taken back.
  if (leftCards.front()->M().cardType == CardType::turnover) {
    Hold("recycle");
    TopRerver1CardMoveUp();
    StartRoutine(ReserverCardsToLeftCardsCoroutine());
    SolitaireMatchUndo::Clear();
    return;
  }
  BeginDraw(true);
  // The new card will cover the waste's top, so a selection there is dropped; one on the table is
  // kept.
  if (currentSelectCard && currentSelectCard->M().location == CardLocation::Reserve1) {
    currentSelectCard->UnselectRightNow();
    currentSelectCard = nullptr;
  }
  Hold("draw");
  MarkBusy(leftCards.front(), 0.55f);
  DrawStockTop(1.0f / 3.0f);
  ChangeLeavesCards(true);
  if (coinBonus) coinBonus->ClearCombo();
}

void SolitaireMatch::LandDraw(CardController& card) {
  busy_.erase(&card);
  // The card may have left the stock during its flight. The hold must still be released, or the
  // board would stay shut.
  if (!Contains(leftCards, &card)) {
    Release("draw");
    return;
  }
  card.M().location = CardLocation::Reserve1;
  card.SetPos(WastePlace());
  card.SetFaceUp(true);
  reserveCards.push_back(&card);
  ShowLandingDust(card);
  const CardType lucky = card.CheckShowLuckyAnimation();
  RemoveFrom(leftCards, &card);
  RefreshWasteOrder();
  auto record = std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard);
  record->listCards.push_back(card.HandleAs<CardController>());
  if (lucky == CardType::LuckyRed || lucky == CardType::LuckyBlack) {
    const int id = lucky == CardType::LuckyRed ? 361 : 360;
    if (auto& hooks = BoardLinks(); hooks.openPanel)
      hooks.openPanel("UITipsLucky", std::string(MultiLanguageSolitaire::GetLanguageStringById(id)) + "!!");
    // The sweep takes the input over from the draw; its end clears the stack, so no record is kept.
    ++sweeps_;
    // The sweep is started before the draw's hold is released, so the input has no chance to open
    // in between.
    StartRoutine(LuckySweep(lucky, &card));
    Release("draw");
  } else {
    SolitaireMatchUndo::Push(std::move(record));
    Release("draw");
  }
  CheckGameEnd();
  SolitaireMatchUndo::SetCanDoUndo(true);
}

void SolitaireMatch::RefreshWasteOrder() {
  // Later cards lie higher: three cards get the orders 1, 2 and 3. Call this after each change to
  // the waste.
  for (std::size_t i = 0; i < reserveCards.size(); ++i) reserveCards[i]->SetSortOrder(static_cast<int>(i) + 1);
}

void SolitaireMatch::OnButtonReserve1Taped() {
  if (CardController* top = WasteTop(); top && !IsBusy(top)) DoSelect(*top);
}

// Expects the turnover card at the front. It leaves the stock at once, so the recycling routine
// counts only the cards that remain, and limbo keeps it until it has faded.
void SolitaireMatch::TopRerver1CardMoveUp() {
  PlayCardSound("UseTool");
  HideTips();
  CardController& card = *leftCards.front();
  leftCards.erase(leftCards.begin());
  limbo.push_back(&card);
  engine::Play(card, engine::MoveTo(card, {card.position.x, card.position.y + 200}, 0.5f).Eased(Ease::OutCubic));
  engine::Play(card, engine::FadeTo(card, 0.0f, 0.5f).Eased(Ease::OutCubic));
  auto self = HandleAs<SolitaireMatch>();
  engine::World::Current().Invoke(*this, 0.5f, [self, h = card.HandleAs<CardController>()] {
    CardController* c = h.Get();
    if (!c) return;
    if (SolitaireMatch* b = self.Get()) RemoveFrom(b->limbo, c);
    c->Destroy();
  });
}

Routine SolitaireMatch::ReserverCardsToLeftCardsCoroutine() {
  co_await Seconds{0.1f};
  if (currentSelectCard && currentSelectCard->M().location == CardLocation::Reserve1) {
    currentSelectCard->UnselectRightNow();
    currentSelectCard = nullptr;
  }
  const int n = static_cast<int>(reserveCards.size());
  for (int k = 0; k < n; ++k) {
    // Works from the last waste card to the first. With three cards, k = 0 moves card 2 to place
    // 2, and card 0 moves last, to place 0, with the highest sort order.
    const int p = n - 1 - k;
    CardController& c = *reserveCards[static_cast<std::size_t>(p)];
    c.SetSortOrder(k);
    c.SetParent(*rootLeft);
    engine::Play(
        c, engine::JumpTo(c, StockPlace(p), 20.0f, 1.0f / 3.0f).Delayed(0.07f * static_cast<float>(k) + 0.2f).Then([] {
          PlayCardSound("Setcard");
        }));
    c.TurnSide(180.0f, 1.0f / 6.0f, 0.07f * static_cast<float>(k));
    c.M().location = CardLocation::Left;
  }
  for (std::size_t j = 0; j < leftCards.size(); ++j) {
    CardController& c = *leftCards[j];
    // Cards still in the stock move back by n places to make room in front.
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(j) + n), 1.0f / 3.0f));
  }
  // The waste keeps its order and goes before the rest: waste {A, B} and stock {C} give {A, B, C},
  // so A is drawn first again.
  Pile stock = reserveCards;
  stock.insert(stock.end(), leftCards.begin(), leftCards.end());
  leftCards = std::move(stock);
  reserveCards.clear();
  // Outlasts the last jump: with three cards it ends at about 0.67 seconds, and this waits 0.74.
  co_await Seconds{0.07f * static_cast<float>(n) + 0.33f + 0.2f};
  RenumberStock();
  Release("recycle");
  SolitaireMatchUndo::SetCanDoUndo(true);
  CheckGameEnd();
}

// Takes a card from the table or the waste to the stock. The old location is read first, as it
// decides which list to clean and whether the quests are told at the end.
void SolitaireMatch::TableCardToToLeftCards(CardController& card) {
  const bool fromTable = card.M().location == CardLocation::Table;
  if (fromTable) {
    RemoveFrom(tableCards, &card);
  } else {
    RemoveFrom(reserveCards, &card);
    RefreshWasteOrder();
  }
  if (currentSelectCard == &card) currentSelectCard = nullptr;
  card.SetFaceUp(false);
  card.UnselectRightNow();
  // Called while the model still names the old pile; the location changes to the stock only
  // further down.
  CheckSpecialCardRemove(card);
  PutOnStock(card);
  MarkBusy(&card, 0.55f);
  engine::World::Current().KillTweens(card);
  auto self = HandleAs<SolitaireMatch>();
  auto h = card.HandleAs<CardController>();
  engine::Play(card, engine::RotateTo(card, 0.0f, 0.2f));
  card.M().location = CardLocation::Left;
  card.TurnSide(180.0f, 0.3f);
  engine::Play(card, engine::MoveTo(card, StockPlace(0), 0.5f));
  // The bookkeeping runs on the board's clock: a later slide of the stock may replace the card's move.
  engine::World::Current().Invoke(*this, 0.5f, [self, h] {
    SolitaireMatch* b = self.Get();
    if (!b) return;
    b->busy_.erase(h.Get());
    // The win is tested on landing, not at the start as in MoveToMatched, so the finish does not
    // begin while this card is in flight.
    b->ApplyWinRule();
  });
  if (fromTable) NotifyQuestCardedRemoveTable(card);
}

}  // namespace fh::game
