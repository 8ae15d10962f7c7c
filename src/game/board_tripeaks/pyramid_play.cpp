// Level start, taps, the move rule and the stock draw.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "engine/context.hpp"
#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/board_names.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/display_effects.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {

void SolitairePyramid::Awake() {
  BoardOf::Awake();
  // The panel is built only when no target is set yet, so waking with one already there does not
  // add a second.
  if (!target) {
    auto& t = AddChild<SolitairePyramidTarget>();
    t.Build();
    t.anchor = Vec2{1, 1};
    t.position = {-96, -160};  // under the heads-up display's countdown
    t.inheritLayer = false;
    t.sortingLayer = engine::layer::kHud;
    target = t.HandleAs<SolitairePyramidTarget>();
  }
  AddPileMarker("StockSlot", "art/cards/stock_marker.svg", StockPlace(0));
  AddPileMarker("WasteSlot", "art/cards/waste_marker.svg", WastePlace());
}

void SolitairePyramid::RefreshTargets() {
  if (target) target->RefreshContent(*this);
}

// The level starts with the first enabling only; switching the board off and on again must not
// deal a new one.
void SolitairePyramid::OnEnable() {
  if (started_) return;
  started_ = true;
  StartLevel();
}

// Input stays closed from here until AddPreBoostersCoroutine opens it, and for good when the level
// data cannot be made. The data is generated before anything is counted, so that the failure path
// has nothing to take back.
void SolitairePyramid::StartLevel() {
  auto& levels = LevelDataManager::Instance();
  lastAcionTime = Now();
  isFinish = false;
  pyramidCombo.Reset();
  // Reset ends a run but keeps the longest one, so a new level has to clear that by hand.
  pyramidCombo.maxIndex = 0;
  const int level = levels.CurrentLevel();
  auto& hooks = BoardLinks();
  SetCanGameResponse(false);
  if (const std::optional<LevelError> error = levels.GenaratePyramidLevelData(level)) {
    // Nothing of the level has begun: no play is counted and no life is at stake.
    LevelCannotBePlayed(*this, level, *error);
    return;
  }
  SystemPorting::EnterLevel(level);
  if (level == 70 && hooks.openPanel)
    hooks.openPanel("UIGuide", std::string(MultiLanguageSolitaire::GetLanguageStringById(434)));
  levels.AddOneLevelPlayTimes(level);

  // The boosters chosen before the level (and a retry gift) are taken now and act in the opening routine.
  const PreLevelBoosters boosters = TakePreLevelBoosters(levels.GetLevelToTalTurnCount(level));

  DealLevel(nullptr);

  StartRoutine(AddPreBoostersCoroutine(boosters.joker, boosters.add3, boosters.turnOver));
  lastAcionTime = Now();
  StartRoutine(RefreshFaceUp(0.6f));
  guideMask->SetActive(false);
  const float cardScale = kCardScaleFactor * levels.pyramid().levelScale;
  // The pile markers were added in Awake, before this level's scale was known, and get their size
  // here.
  for (const char* name : {"StockSlot", "WasteSlot"})
    if (Node* slot = Find(name)) slot->size = {130.0f * cardScale, 170.0f * cardScale};
  RefreshTargets();
  if (hooks.resetLevelVideoCards) hooks.resetLevelVideoCards();
  RefreshDrawOrder();
  FitTableToCloth();
}

// Each insertion is awaited, so the joker, the three extra cards and the lucky card enter the
// stock one after another and not on top of each other. The routine ends with the opening draw,
// which gives the waste its first card.
Routine SolitairePyramid::AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount) {
  co_await Seconds{1.0f};
  if (isUserJoker) {
    auto joker = std::make_shared<CardModel>();
    joker->cardType = CardType::joker;
    joker->cardKind = CardKind::joker;
    joker->location = CardLocation::Left;
    joker->scale = LevelDataManager::Instance().pyramid().levelScale;
    co_await InsertIntoStockCoroutine(joker);
  }
  if (isUserAdd3) co_await AddCardsToLeftCardsCoroutine(3);
  if (turnOverCount >= 1) {
    auto lucky = std::make_shared<CardModel>();
    lucky->cardType = engine::Ctx().random->Range(0, 2) == 1 ? CardType::LuckyBlack : CardType::LuckyRed;
    lucky->cardKind = CardKind::invalid;
    lucky->location = CardLocation::Left;
    lucky->scale = LevelDataManager::Instance().pyramid().levelScale;
    co_await InsertIntoStockCoroutine(lucky);
  }
  co_await Seconds{0.3f};
  // Input must be open before the draw, because OnButtonLeftToRerversTaped returns at once while
  // it is closed. The first argument, false, keeps this draw off the undo stack, so the player
  // cannot take back the opening card.
  SetCanGameResponse(true);
  OnButtonLeftToRerversTaped(false, true);
}

void SolitairePyramid::TestWin() {
  SetScore(10000);
  // Set by hand since CheckFinish is bypassed; with the flag up, a later CheckFinish does not
  // start a second finish.
  isFinish = true;
  SetCanGameResponse(false);
  StartRoutine(DoFinishAnimation());
}

// A joker goes with anything. Otherwise the numbers must be neighbours, and a difference of 12
// joins the ends, so 13 and 1 match as 7 and 8 do. Cards without a positive number can match only
// through LuckySuitMatches.
bool SolitairePyramid::IsTwoCardsMatchable(const CardModel& a, const CardModel& b) {
  if (a.cardType == CardType::joker || b.cardType == CardType::joker) return true;
  if (a.number > 0 && b.number > 0) {
    const int d = std::abs(a.number - b.number);
    if (d == 1 || d == 12) return true;
  }
  return LuckySuitMatches(a, b);
}

void SolitairePyramid::OnPress(Vec2 world) {
  auto& hooks = BoardLinks();
  if (!canGameResponse_ || (hooks.hasPanelShowing && hooks.hasPanelShowing())) return;
  CardController* card = PickCard(world);
  if (!card) return;
  switch (card->M().location) {
    case CardLocation::Table:
      if (Contains(tableCards, card) && card->IsSelectable() && IsTableCardTapable(*card)) DoSelect(*card);
      break;
    case CardLocation::Left:
      // The front of leftCards is the next card to be drawn; a press on a deeper stock card does
      // nothing.
      if (!leftCards.empty() && leftCards.front() == card) OnButtonLeftToRerversTaped(true, true);
      break;
    default:
      OnButtonReserve1Taped();
      break;
  }
}

// Shakes the card sideways for half a second in ten swings that die away. At t = 0.525 the sine is
// 1 and the offset is 10 * 0.475 = 4.75 units.
void SolitairePyramid::Refuse(CardController& card) {
  PlayCardSound("can_not_select");
  engine::World::Current().KillTweens(card);
  // Home is the card's own table place and not where it stands now, so that tapping again in
  // mid-shake does not make it drift.
  const Vec2 home = card.GetTapblePos();
  card.position = home;
  engine::Play(card, engine::ValueTo(0.0f, 1.0f, 0.5f,
                                     [&card, home](float t) {
                                       const float wave = std::sin(t * 10.0f * 6.2831853f);
                                       card.position = {home.x + 10.0f * (1.0f - t) * wave, home.y};
                                     })
                         .Eased(Ease::Linear)
                         .Then([&card, home] { card.position = home; }));
}

// Carries out a tap on a table card. A match moves the card to the waste, but a bandaged card
// stays where it is: the tap draws a stock card and takes the bandage off. A tap that does not
// match changes no pile and leaves no undo record.
void SolitairePyramid::DoSelect(CardController& card) {
  lastAcionTime = Now();
  CardController* top = WasteTop();
  if (!top || !IsTwoCardsMatchable(card.M(), top->M())) {
    Refuse(card);
    return;
  }
  ChangeLeavesCards(false);
  ChangeChainCards(false);
  SolitaireMatchUndo::SetCanDoUndo(false);
  float faceUpWait = 0.0f;
  if (card.M().Has(CardTop::Bandage)) {
    const bool drew = !leftCards.empty();
    OnButtonLeftToRerversTaped(true, false);
    card.RemoveBandage();
    auto record = std::make_shared<SolitaireMatchUndo>(UserAction::BandageRemove);
    record->listCards.push_back(card.HandleAs<CardController>());
    // param tells ReplayRecord whether a draw's record lies directly below this one. The draw
    // pushes its record first, so the bandage comes back first and the drawn card after it, in a
    // single undo.
    record->param = drew ? 1 : 0;
    SolitaireMatchUndo::Push(std::move(record));
    // With a draw, LandDraw allows undo again; without one nothing lands, so it is allowed here.
    if (!drew) SolitaireMatchUndo::SetCanDoUndo(true);
  } else {
    if (card.M().Has(CardTop::Lucky)) {
      card.M().Set(CardTop::Lucky, false);
      card.RefreshContent();
      // Taking a Lucky card adds five cards to the stock, and no TableToReserve record is made for
      // the tap.
      StartRoutine(AddCardsToLeftCardsCoroutine(5));
    } else {
      auto record = std::make_shared<SolitaireMatchUndo>(UserAction::TableToReserve);
      record->listCards.push_back(card.HandleAs<CardController>());
      // The delay is shorter than the 0.9 of a key record, so the key record ends up above this
      // one and is replayed before it.
      DelayPushUndo(std::move(record), 0.8f);
    }
    bool anyKey = false;
    // Keys are spent while the card is still in tableCards. RemoveOneColorKeysAndLocks visits that
    // list alone, so after TableCardToToReserve the card's own key would be passed over.
    for (CardTop key : {CardTop::KeyGray, CardTop::KeyBlue, CardTop::KeyGreen, CardTop::KeyRed, CardTop::KeyPurple})
      if (card.M().Has(key)) {
        anyKey = true;
        RemoveOneColorKeysAndLocks(key);
      }
    TableCardToToReserve(card);
    // Just longer than the 0.3 second punch that plays on the unlocked cards.
    faceUpWait = anyKey ? 0.31f : 0.0f;
  }
  StartRoutine(RefreshTableFaceUp(faceUpWait));
  CheckVineRemove();
  HideTips();
  CheckFinishOneStepGuide();
  CallLater(0.5f, &SolitairePyramid::ShowTipsRightNow);
  // Both checks wait until the card's half-second flight to the waste is over.
  CallLater(0.6f, &SolitairePyramid::CheckGameEnd);
  CallLater(0.6f, &SolitairePyramid::CheckFinish);
  if (coinBonus) coinBonus->AddCombo();
}

void SolitairePyramid::AddScoreAnimation(Vec2 at, int score) {
  std::unique_ptr<Node> built;
  try {
    built = UiTemplates().Build(kScoreTemplate);
  } catch (const std::exception& e) {
    std::clog << "board: " << e.what() << '\n';  // a missing pop-up costs no points
    return;
  }
  built->scale = {1, 1};
  built->position = at;
  Node& pop = rootTable->Adopt(std::move(built));
  if (auto* digits = pop.FindAs<ImageNum>("Pop/Digits")) digits->SetNumber(score);
}

Routine SolitairePyramid::AddScoreAnimationCoroutine(Vec2 at, int score, float delay) {
  co_await Seconds{delay};
  AddScoreAnimation(at, score);
}

// The piles, the run and the score change at once and only the movement is left to the tween. Code
// that runs during the flight therefore already finds the card in reserveCards and no longer in
// tableCards.
void SolitairePyramid::TableCardToToReserve(CardController& card) {
  RemoveFrom(tableCards, &card);
  card.M().isFaceUp = true;
  card.UnselectRightNow();
  card.SetSortOrder(200);
  card.Side().SetTurn(0.0f);
  engine::World::Current().KillTweens(card.Side());
  CheckSpecialCardRemove(card);
  const float from = card.position.y;
  engine::World::Current().KillTweens(card);
  // Two whole turns bring the card back to the angle it had; the sign makes cards right and left
  // of the middle spin opposite ways.
  engine::Play(card, engine::RotateTo(card, card.rotation + (card.position.x > 0 ? 720.0f : -720.0f), 0.5f));
  // Higher cards get a higher arc: a start at y = -220 gives a height of 200, and one at y = 280
  // gives 500.
  const float height = (from + 220.0f) / 500.0f * 300.0f + 200.0f;
  auto self = HandleAs<SolitairePyramid>();
  auto cardH = card.HandleAs<CardController>();
  card.SetParent(*rootReserves);
  engine::Play(card, engine::JumpTo(card, WastePlace(), height, 0.5f).Eased(Ease::Linear).Then([self, cardH] {
    SolitairePyramid* b = self.Get();
    CardController* c = cardH.Get();
    if (!b || !c) return;
    c->rotation = -c->M().angle;
    // Only cards already at the waste's height take their pile index as draw order. Cards still in
    // the air keep their raised order of 200 and so stay above the pile until they land
    // themselves.
    for (std::size_t i = 0; i < b->reserveCards.size(); ++i)
      if (std::fabs(b->reserveCards[i]->position.y - b->WastePlace().y) < 0.5f)
        b->reserveCards[i]->SetSortOrder(static_cast<int>(i));
  }));
  pyramidCombo.Add(card.M().cardType);
  RefreshTargets();
  const int points = pyramidCombo.GetScoresToAdd(card.M().cardType);
  SetScore(Score() + points);
  AddScoreAnimation(card.position, points);
  // Runs of 1 to 10 play combo0 to combo9, and the eleventh card starts again at combo0.
  PlayCardSound("combo" + std::to_string(((pyramidCombo.commonIndex - 1) % 10 + 10) % 10));
  // Each fifth card of a run gets a burst of stars, which removes itself after 1.2 seconds.
  if (pyramidCombo.commonIndex > 0 && pyramidCombo.commonIndex % 5 == 0) {
    auto& stars = rootReserves->AddChild<engine::ParticleEmitter>("RunStars");
    stars.position = WastePlace();
    stars.inheritLayer = false;
    stars.sortingLayer = engine::layer::kHud - 1;
    stars.Load("star_burst");
    engine::World::Current().Invoke(stars, 1.2f, [h = stars.GetHandle()] {
      if (Node* n = h.Get()) n->Destroy();
    });
  }
  NotifyQuestCardedRemoveTable(card);
  reserveCards.push_back(&card);
  card.M().location = CardLocation::Reserve1;
}

// Draws the top stock card and thereby ends the run. Undo and input are both closed until
// LandDraw, since the card stays at the front of leftCards during the flight and a second press
// would pick the same one.
void SolitairePyramid::OnButtonLeftToRerversTaped(bool bAddUndo, bool checkMiss) {
  if (!canGameResponse_ || leftCards.empty()) return;
  SolitaireMatchUndo::SetCanDoUndo(false);
  pyramidCombo.Reset();
  RefreshTargets();
  BeginDraw(checkMiss);
  SetCanGameResponse(false);
  CardController& card = *leftCards.front();
  DrawStockTop(13.0f / 60.0f);
  if (bAddUndo) {
    auto record = std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard);
    record->listCards.push_back(card.HandleAs<CardController>());
    SolitaireMatchUndo::Push(std::move(record));
  }
  ChangeLeavesCards(true);
  ChangeChainCards(true);
  ChangeArrowCards(false);
  if (coinBonus) coinBonus->ClearCombo();
}

void SolitairePyramid::LandDraw(CardController& card) {
  // A card that is no longer in the stock has nothing to land, and adding it to the waste would
  // list it twice.
  if (!Contains(leftCards, &card)) return;
  card.M().location = CardLocation::Reserve1;
  card.SetPos(WastePlace());
  card.M().isFaceUp = true;
  // One above the size puts the card over the whole pile: with three waste cards numbered 0 to 2
  // it gets 4. The loop below then evens the numbers out.
  card.SetSortOrder(static_cast<int>(reserveCards.size()) + 1);
  reserveCards.push_back(&card);
  ShowLandingDust(card);
  const CardType lucky = card.CheckShowLuckyAnimation();
  auto& hooks = BoardLinks();
  const bool sweep = lucky == CardType::LuckyRed || lucky == CardType::LuckyBlack;
  if (sweep) {
    const int id = lucky == CardType::LuckyRed ? 361 : 360;
    if (hooks.openPanel)
      hooks.openPanel("UITipsLucky", std::string(MultiLanguageSolitaire::GetLanguageStringById(id)) + "!!");
    // Input is not opened on this path, so the player cannot move cards while the sweep takes them
    // off the table.
    StartRoutine(LuckySweep(lucky, &card));
  } else {
    SetCanGameResponse(true);
  }
  // This has to come before CheckGameEnd. IsStuck asks whether the stock is empty, and after the
  // last draw the card would otherwise still count as stock.
  RemoveFrom(leftCards, &card);
  for (std::size_t i = 0; i < reserveCards.size(); ++i) reserveCards[i]->SetSortOrder(static_cast<int>(i));
  // The sweep runs the loss check itself once it has ended.
  if (!sweep) CheckGameEnd();
  SolitaireMatchUndo::SetCanDoUndo(true);
}

}  // namespace fh::game
