/*
 * Holds the parts of card play that do not depend on one game's rules: the piles, their layout and
 * layers, hints, guided steps, boosters and the stock's animations. A card sits in the table,
 * stock or waste pile, or in limbo while it flies or fades, and Update ranks all of them into draw
 * layers every frame. Derived boards supply the rules through virtual calls such as CheckGuide,
 * LandDraw and ReplayRecord. Much of the work runs in routines that wait, so piles are read again
 * and handles tested after a wait. DealLevel needs the roots that BuildParts finds or makes.
 */
#include "game/cardplay/card_board.hpp"
#include "game/cardplay/board_names.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/context.hpp"
#include "engine/draw_list.hpp"
#include "engine/label.hpp"
#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/board_hooks.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/saturating.hpp"
#include "game/levels/level_data_manager.hpp"
#include "platform/random.hpp"

namespace fh::game {

namespace {

// Layers from bottom to top: cards from kBoard + 1 to at most kHud - 3, the guide mask at kHud -
// 2, cards lifted for a hint at kHud - 1, and their pointers at kHud.
constexpr int kFirstCardLayer = engine::layer::kBoard + 1;
constexpr int kGuideMaskLayer = engine::layer::kHud - 2;
constexpr int kGuideCardLayer = engine::layer::kHud - 1;
constexpr int kGuidePointerLayer = engine::layer::kHud;

// A sheet of flat colour over its box: the guided-step mask.
class Shade : public Node {
 public:
  Shade() : Node("GuideMask") {}
  engine::Colour colour{0, 0, 0, 0};
  void Draw(engine::DrawList& list) const override { list.Quad(LocalBox(), nullptr, {0, 0, 1, 1}, colour); }
};

// Takes presses over the whole screen; while shown it keeps them from the view's controls beneath it.
class CatchAll : public Node {
 public:
  CatchAll() : Node("ButtonCatchAll") { interactive = true; }
  // True for every point, so the node needs no size to cover the screen.
  bool HitTest(Vec2) const override { return true; }
};

// The board's own input: a press anywhere on the board goes to the board, which picks the card.
class BoardInput : public Node {
 public:
  explicit BoardInput(CardBoard& board) : Node("BoardInput"), board_(board.HandleAs<CardBoard>()) {
    interactive = true;
  }
  std::function<void(Vec2)> onPress;
  bool HitTest(Vec2) const override { return true; }
  void OnPointerDown(const engine::PointerEvent& e) override {
    // The handle turns empty once the board is gone, so a late press is dropped.
    if (onPress && board_) onPress(e.world);
  }

 private:
  engine::Handle<CardBoard> board_;
};

}  // namespace

// Takes the card out of the list only; its node lives on. Returns false when the card was not
// there, so a repeated call does no harm.
bool RemoveFrom(Pile& pile, const CardController* card) {
  auto it = std::find(pile.begin(), pile.end(), card);
  if (it == pile.end()) return false;
  pile.erase(it);
  return true;
}

// Compares addresses and never looks inside the card, so it can be asked about a pointer kept from
// before a wait.
bool Contains(const Pile& pile, const CardController* card) {
  return std::find(pile.begin(), pile.end(), card) != pile.end();
}

CardBoard::CardBoard(std::string name) : Node(std::move(name)) {}
CardBoard::~CardBoard() = default;

void CardBoard::Awake() {
  inPlay_ = HandleAs<CardBoard>();
  BuildParts();
}

void CardBoard::OnDestroy() {
  // Cleared only if it still names this board: a newer board may have woken already, and its entry
  // must survive the old one's end.
  if (inPlay_.Get() == this) inPlay_.Reset();
}

namespace {

// The cloth (art/cards/board_table.svg) covers the window like the other scene layers, keeping the proportions
// of 1280 x 720; its far hem lies 161/1080 of the picture's height below its top edge.
constexpr engine::Vec2 kClothArt{1280.0f, 720.0f};
constexpr float kClothHemFromTop = 161.0f / 1080.0f;
constexpr float kHemMargin = 8.0f;     // design units kept clear below the hem
constexpr float kBoardFoot = -330.0f;  // the board shrinks towards the foot of the stock and the waste

}  // namespace

// Shrinks the piles so that the highest table card stays below the cloth's hem. In a 1280 x 720
// window cover is 1 and the hem lies at 720 * (0.5 - 0.149) - 8, about 244.7. Cards reaching up to
// 300 give (244.7 + 330) / (300 + 330), a fit of about 0.91; cards that already stay below the hem
// give 1.
void CardBoard::FitTableToCloth() {
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  const float cover = std::max(half.x * 2.0f / kClothArt.x, half.y * 2.0f / kClothArt.y);
  const float hem = kClothArt.y * cover * (0.5f - kClothHemFromTop) - kHemMargin;
  float top = kBoardFoot;
  for (const CardController* card : tableCards)
    top = std::max(top, card->position.y + kCardHeight * 0.5f * std::fabs(card->scale.y));
  const float fit = top > hem ? (hem - kBoardFoot) / (top - kBoardFoot) : 1.0f;
  // The piles' roots and markers shrink together, so a card keeps its place when it moves from one pile to
  // another; the board itself keeps its size, so the parts anchored to the screen's edges stay there.
  auto place = [&](Node& n, Vec2 base) {
    n.scale = {fit, fit};
    // Scales about the point (0, kBoardFoot): a base at y = -330 stays where it is, and everything
    // higher moves down towards it.
    n.position = {base.x * fit, kBoardFoot + (base.y - kBoardFoot) * fit};
  };
  for (engine::Handle<Node>* root : {&rootTable, &rootLeft, &rootReserves})
    if (Node* n = root->Get()) place(*n, {});
  for (const char* marker : {"StockSlot", "WasteSlot"})
    if (Node* n = Find(marker)) {
      // The marker stands where the last fit put it. Dividing by tableFit_ recovers its unscaled
      // place first; without that, repeated calls would shrink the distances again and again.
      const Vec2 at = n->position;
      const Vec2 base{at.x / tableFit_, kBoardFoot + (at.y - kBoardFoot) / tableFit_};
      place(*n, base);
    }
  // Stored after the markers are placed, because they still need the previous fit above.
  tableFit_ = fit;
}

// Parts already present are kept, whether from a template or an earlier call, and only the absent
// ones are made. That makes a second call harmless.
void CardBoard::BuildParts() {
  auto findOrMake = [this](engine::Handle<Node>& slot, const char* name, Vec2 at) {
    if (slot) return;
    Node* n = Find(name);
    if (!n) {
      n = &AddChild<Node>(name);
      n->position = at;
    }
    slot = n->GetHandle();
  };
  if (!Find("BoardInput")) {
    auto& input = AddChild<BoardInput>(*this);
    input.sortingLayer = engine::layer::kBoard;
    input.inheritLayer = false;
  }
  findOrMake(rootTable, "RootTable", {});
  findOrMake(rootLeft, "RootLeft", {});
  findOrMake(rootReserves, "RootReserves", {});
  findOrMake(transformLeftStartPos, "LeftStartPos", {-100.0f, -258.0f});
  findOrMake(transformReservesStartPos, "ReserveStartPos", {110.0f, -258.0f});
  if (!guideMask) {
    auto& mask = AddChild<Shade>();
    mask.size = {4000, 4000};
    mask.sortingLayer = kGuideMaskLayer;
    mask.inheritLayer = false;
    mask.SetActive(false);
    guideMask = mask.GetHandle();
  }
  if (!buttonCatchAll) {
    auto& catchAll = AddChild<CatchAll>();
    catchAll.sortingLayer = engine::layer::kHud + 50;
    catchAll.inheritLayer = false;
    // Starts in step with canGameResponse_, so a board that is not yet open is covered from its
    // first frame.
    catchAll.SetActive(!canGameResponse_);
    buttonCatchAll = catchAll.GetHandle();
  }
  // The view's own display parts, when its template places them, are used in place of the board's.
  Node* view = this;
  while (view->Parent() && view->Parent()->Name() != "BottomViews") view = view->Parent();
  // Here view is the ancestor directly under BottomViews, or the topmost node when there is none
  // by that name. Searching from it finds a score display that lies beside the board as well as
  // one inside it.
  if (!solitareMatchScore) {
    if (auto* s = dynamic_cast<SolitareMatchScore*>(view->FindDeep("SolitareMatchScore"))) {
      solitareMatchScore = s->HandleAs<SolitareMatchScore>();
    } else {
      auto& score = AddChild<SolitareMatchScore>();
      score.position = {0, -48};
      score.anchor = Vec2{0, 1};
      score.sortingLayer = engine::layer::kHud;
      score.inheritLayer = false;
      auto& plaque = score.AddChild<engine::Sprite>("Plaque", "counter_plaque");
      plaque.size = {220, 66};
      auto& label = score.AddChild<engine::Label>("TextScore", "0");
      label.size = {200, 56};
      label.style.size = 40;
      label.style.outlineWidth = 3;
      score.textScore = label.HandleAs<engine::Label>();
      solitareMatchScore = score.HandleAs<SolitareMatchScore>();
    }
  }
  if (!coinBonus) {
    if (auto* c = dynamic_cast<CoinBonus*>(view->FindDeep("CoinBonus"))) {
      coinBonus = c->HandleAs<CoinBonus>();
    } else {
      auto& meter = AddChild<CoinBonus>();
      meter.position = {170, -48};
      meter.anchor = Vec2{-1, 1};
      meter.sortingLayer = engine::layer::kHud;
      meter.inheritLayer = false;
      coinBonus = meter.HandleAs<CoinBonus>();
    }
  }
  // Joined here because only now are both the score and the coin meter certain to exist.
  coinBonus->gameScore = solitareMatchScore;
  if (auto* input = FindAs<BoardInput>("BoardInput"))
    input->onPress = [h = HandleAs<CardBoard>()](Vec2 p) {
      if (CardBoard* b = h.Get()) b->OnPress(p);
    };
}

double CardBoard::Now() const { return engine::World::Current().Time(); }

void CardBoard::SetCanGameResponse(bool open) {
  // A finished board cannot be opened again, so a routine that ends late and asks for input
  // changes nothing.
  if (open && isFinish) open = false;
  canGameResponse_ = open;
  if (buttonCatchAll) buttonCatchAll->SetActive(!open);
}

void CardBoard::SetScore(int score) {
  if (solitareMatchScore) solitareMatchScore->SetScore(score);
}

void CardBoard::Update(float /*dt*/) {
  RefreshDrawOrder();
  // An unset hook counts as no panel showing. The back press needs an open board, no panel and no
  // guided step left, except that test mode goes to TestWin without looking at the steps.
  auto& hooks = BoardLinks();
  const bool panel = hooks.hasPanelShowing && hooks.hasPanelShowing();
  if (engine::World::Current().BackPressedThisFrame() && canGameResponse_ && !panel) {
    if (GameSwitches::isTestMode) {
      TestWin();
    } else if (LevelDataManager::Instance().GuidSteps() <= 0 && hooks.openPanel) {
      hooks.openPanel("UISetting", "");
    }
  }
  if (!canGameResponse_ || panel) return;
  CheckTips();
}

// The flips run in their own routine while this one waits a fixed 2 s before the guide is checked.
// A longer waitTime does not extend that wait.
Routine CardBoard::RefreshFaceUp(float waitTime) {
  StartRoutine(RefreshTableFaceUp(waitTime));
  co_await Seconds{2.0f};
  CheckGuide();
}

void CardBoard::ShowLandingDust(CardController& card) {
  auto& dust = card.AddChild<engine::Sprite>("Dust", "glow_soft");
  dust.size = {200, 90};
  dust.position = {0, -70};
  dust.colour = engine::Colour{1, 0.96f, 0.85f, 0.7f};
  // First among the card's children, so the dust is drawn beneath its other parts.
  dust.SetSiblingIndex(0);
  engine::Play(dust, engine::ScaleTo(dust, {1.5f, 1.2f}, 0.6f).Eased(Ease::OutCubic));
  engine::Play(dust, engine::FadeTo(dust, 0.0f, 0.6f));
  // The fade takes 0.6 s; the node goes at 0.9 s, after both tweens have ended.
  engine::World::Current().Invoke(dust, 0.9f, [h = dust.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
}

void CardBoard::LaunchFirework(Vec2 startPos, const CardController& target) {
  PlayCardSound("fireworks");
  auto& rocket = rootTable->AddChild<engine::Sprite>("Firework", "art/cards/firework_rocket.svg");
  rocket.size = {40, 80};
  rocket.position = startPos;
  rocket.inheritLayer = false;
  rocket.sortingLayer = engine::layer::kHud - 1;
  // Turned from straight up towards the card.
  const Vec2 d{startPos.x - target.position.x, startPos.y - target.position.y};
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // The length test avoids dividing by zero when both places coincide, and the clamp keeps
  // rounding from pushing the ratio outside the range acos accepts. From (0, -300) to (0, 100) the
  // ratio is -1, the angle 180, and the rocket's rotation 0.
  const float angle = len > 0 ? std::acos(std::clamp(d.y / len, -1.0f, 1.0f)) * 57.29578f : 0.0f;
  rocket.rotation = 180.0f - angle;
  engine::Play(rocket, engine::MoveTo(rocket, target.position, 0.5f).Eased(Ease::InQuad));
  engine::Play(rocket, engine::ScaleTo(rocket, {0, 0}, 0.1f).Delayed(0.4f));
  engine::World::Current().Invoke(rocket, 0.61f, [h = rocket.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
}

void CardBoard::UseFireworks(Vec2 startPos) {
  // Raised before the routine starts and lowered when the last shot has been sent, so the
  // launching phase can be told apart from the bombs still counted in bombsPending_.
  ++fireworksLaunching_;
  StartRoutine(FireworksRoutine(startPos));
}

Routine CardBoard::FireworksRoutine(Vec2 startPos) {
  // Lives in the coroutine's frame, so it lasts through all the waits and ends with the routine on
  // either exit.
  const BusyMark busy(*this);
  constexpr int kFireworksBooster = 4;
  constexpr int kShots = 5;
  int fired = 0;
  canTip = false;
  HoldForSweep("fireworks", true);
  HideTips();
  Deselect();
  // Limits how often the table is scanned for targets. A later pass can find cards that did not
  // qualify before; without the limit, a table with fewer than five targets would keep the loop
  // going.
  int passes = 5;
  // A card fired at is never chosen again, even while its bomb is still on the way.
  std::vector<const CardController*> firedAt;
  auto qualifies = [this, &firedAt](const CardController* c) {
    if (std::find(firedAt.begin(), firedAt.end(), c) != firedAt.end()) return false;
    return IsFireworkTarget(c->M()) && !IsBusy(c);
  };
  for (;;) {
    // Runs from the last card down, which takes the cards dealt on top first.
    for (int k = static_cast<int>(tableCards.size()) - 1; k >= 0 && fired < kShots; --k) {
      // The pile may have shrunk during a wait, so the index is tested again before it is used.
      if (k >= static_cast<int>(tableCards.size())) continue;
      CardController* c = tableCards[static_cast<std::size_t>(k)];
      if (!qualifies(c)) continue;
      LaunchFirework(startPos, *c);
      // Counted before BombTableCard starts, so the count already includes this bomb when that
      // routine runs.
      ++bombsPending_;
      firedAt.push_back(c);
      StartRoutine(BombTableCard(c));
      ++fired;
      co_await Seconds{0.2f};
      if (fired == kShots) co_await Seconds{0.3f};
    }
    if (fired > 0 && fired < kShots) co_await Seconds{0.3f};
    --passes;
    if (!tableCards.empty() && fired < kShots && passes > 0) continue;
    break;
  }
  --fireworksLaunching_;
  // Nothing was hit, so the booster is handed back through the hook and the hold and the hint stop
  // set above are undone. When shots were fired neither is undone here, and SettleAfterFireworks
  // has the last call.
  if (fired == 0) {
    if (BoardLinks().boosterChangeCount) BoardLinks().boosterChangeCount(kFireworksBooster, 1, true);
    canTip = true;
    HoldForSweep("fireworks", false);
    co_return;
  }
  co_await Seconds{0.6f};
  StartRoutine(RefreshTableFaceUp(0.0f));
  SettleAfterFireworks();
}

// Sends every selectable, face-up card of the lucky card's colour from the table to the stock, one
// each 0.2 s.
Routine CardBoard::LuckySweep(CardType type, CardController* luckyCard) {
  const BusyMark busy(*this);
  HoldForSweep("lucky", true);
  Deselect();
  PlayCardSound("lukcy");
  // The card could be destroyed during the half second, so a handle is carried over the wait
  // instead of the pointer.
  auto luckyH = luckyCard->HandleAs<CardController>();
  co_await Seconds{0.5f};
  HideTips();
  if (CardController* lucky = luckyH.Get()) {
    // The lucky card itself leaves the waste, whatever lies on it by now.
    SendLuckyCardAway(*lucky);
    RefreshWasteOrder();
  }
  // Searches from the start after every wait because the table changes meanwhile. The loop ends
  // only if SweepToStock takes the card off the table or leaves it busy; otherwise the same card
  // would be found again.
  for (;;) {
    CardController* next = nullptr;
    for (CardController* c : tableCards)
      if (c->IsSelectable() && c->M().isFaceUp && !IsBusy(c) &&
          (type == CardType::LuckyRed ? c->IsRedCard() : c->IsBlackCard())) {
        next = c;
        break;
      }
    if (!next) break;
    SweepToStock(*next);
    co_await Seconds{0.2f};
  }
  RefreshFaceUpRightNow();
  // Records from before the sweep describe piles that no longer exist in that form, so none may be
  // replayed.
  SolitaireMatchUndo::Clear();
  SettleAfterLuckySweep();
}

// Returns true only when a replay has begun. Undo is closed before ReplayRecord runs, so a second
// tap during the replay is refused by the first test.
bool CardBoard::Undo() {
  if (!SolitaireMatchUndo::CanUndoNow() || UndoHeldBack()) return false;
  HideTips();
  lastAcionTime = Now();
  SolitaireMatchUndo::SetCanDoUndo(false);
  ReplayRecord();
  return true;
}

int CardBoard::GuidSteps() const { return LevelDataManager::Instance().GuidSteps(); }

void CardBoard::CheckTips() {
  if (GuidSteps() > 0) return;
  // Level 2 offers a hint after 4 s without an action, the others after 8 s.
  const double wait = LevelDataManager::Instance().CurrentLevel() == 2 ? 4.0 : 8.0;
  if (Now() - lastAcionTime <= wait) return;
  HideTips();
  FindTipsCards();
  // Restarts the wait, so a player who stays idle gets the next hint after another full interval
  // and not on the next frame.
  lastAcionTime = Now();
  ShowHint();
}

// Shows a hint at once, without the idle wait, and only up to level 1; guided steps and a finished
// board rule it out.
void CardBoard::ShowTipsRightNow() {
  if (GuidSteps() > 0 || LevelDataManager::Instance().CurrentLevel() > 1 || isFinish) return;
  HideTips();
  FindTipsCards();
  ShowHint();
}

void CardBoard::Later(float delay, std::function<void()> step) {
  engine::World::Current().Invoke(*this, delay, std::move(step));
}

void CardBoard::ShowBurst(Vec2 at) {
  PlayCardSound("firework_bomb");
  auto& bomb = rootTable->AddChild<engine::ParticleEmitter>("FireworkBomb");
  bomb.position = at;
  bomb.inheritLayer = false;
  bomb.sortingLayer = engine::layer::kHud - 1;
  bomb.Load("star_burst");
  engine::World::Current().Invoke(bomb, 1.0f, [h = bomb.GetHandle()] {
    if (Node* n = h.Get()) n->Destroy();
  });
}

void CardBoard::SendLuckyCardAway(CardController& lucky) {
  RemoveFrom(reserveCards, &lucky);
  // In limbo the card is still part of AllCards and keeps getting a draw layer while it fades.
  limbo.push_back(&lucky);
  engine::Play(lucky, engine::MoveTo(lucky, {lucky.position.x, lucky.position.y + 50}, 1.0f).Eased(Ease::OutCubic));
  engine::Play(lucky, engine::FadeTo(lucky, 0.0f, 1.0f).Eased(Ease::OutCubic));
  engine::World::Current().Invoke(*this, 0.5f, [self = HandleAs<CardBoard>(), h = lucky.HandleAs<CardController>()] {
    CardController* l = h.Get();
    if (!l) return;
    // Taken out of limbo before the node is destroyed, or AllCards would return a pointer to a
    // dead card on the next frame.
    if (CardBoard* b = self.Get()) RemoveFrom(b->limbo, l);
    l->Destroy();
  });
}

// Sends the stock off one card at a time and pays points for each. Three cards pay at 0.6, 0.7 and
// 0.8 s. The returned counter holds the payments still due: a caller that sets it to 0 stops the
// rest, which lets it pay the remainder in one sum without paying twice.
std::shared_ptr<int> CardBoard::FlyStockAway(int points) {
  const int s = static_cast<int>(leftCards.size());
  auto unpaid = std::make_shared<int>(s);
  auto self = HandleAs<CardBoard>();
  for (int i = 0; i < s; ++i) {
    CardController& c = *leftCards[static_cast<std::size_t>(i)];
    const float delay = static_cast<float>(i) * 0.1f;
    // Tweens left over from a shift of the stock would pull against the flight.
    engine::World::Current().KillTweens(c);
    engine::Play(c, engine::ScaleTo(c, {0.5f, 0.5f}, 0.6f).Delayed(delay));
    engine::Play(c, engine::RotateTo(c, c.rotation + 720.0f, 0.6f).Delayed(delay));
    engine::Play(c, engine::MoveTo(c, {-700, 800}, 0.6f).Delayed(delay));
    // Paid on the board's clock, so that no later tween on the card can lose the points.
    engine::World::Current().Invoke(*this, delay + 0.6f, [self, unpaid, points] {
      if (*unpaid <= 0) return;
      --*unpaid;
      if (CardBoard* b = self.Get()) b->SetScore(b->Score() + points);
    });
  }
  return unpaid;
}

void CardBoard::AddPileMarker(const char* name, const char* art, Vec2 at) {
  if (Find(name)) return;
  auto& slot = AddChild<engine::Sprite>(name, art);
  slot.position = at;
  slot.SetSiblingIndex(1);
}

// Orders 1, 5 and 200 become kBoard + 1, + 2 and + 3, however far apart they are. Should there be
// more orders than layers, the highest ones share the last layer below the guide mask. Runs every
// frame, so a changed sort order takes effect without further calls.
void CardBoard::RefreshDrawOrder() {
  // Cards draw by their order; equal orders share a layer and keep tree order. The orders in use are ranked
  // into the board's band of layers below the display.
  std::vector<CardController*> cards = AllCards();
  std::map<int, int> rank;
  for (CardController* c : cards) rank[c->SortOrder()] = 0;
  int next = kFirstCardLayer;
  for (auto& [order, layer] : rank) layer = std::min(next++, kGuideMaskLayer - 1);
  for (CardController* c : cards) {
    c->inheritLayer = false;
    c->sortingLayer = c->guideLayer ? kGuideCardLayer : rank[c->SortOrder()];
  }
}

std::vector<CardController*> CardBoard::AllCards() const {
  std::vector<CardController*> all;
  all.insert(all.end(), tableCards.begin(), tableCards.end());
  all.insert(all.end(), leftCards.begin(), leftCards.end());
  all.insert(all.end(), reserveCards.begin(), reserveCards.end());
  all.insert(all.end(), limbo.begin(), limbo.end());
  return all;
}

// A card is covered when one with a higher index overlaps it at rest. Indexes come from the deal
// order, so later table cards lie on earlier ones; resting places are used so that a card in
// motion does not change the answer.
bool CardBoard::IsTableCardTapable(const CardController& card) const {
  for (const CardController* c : tableCards)
    if (c != &card && c->Index() > card.Index() && c->IsOverlapAtRest(card)) return false;
  return true;
}

// Among the cards under the point the highest index wins, as on the table. Limbo cards are
// included, so the result need not belong to a pile and the caller has to look at where the card
// is.
CardController* CardBoard::PickCard(Vec2 world) const {
  CardController* best = nullptr;
  for (CardController* c : AllCards()) {
    if (!c->ActiveInHierarchy() || !c->Covers(world)) continue;
    if (!best || c->Index() > best->Index()) best = c;
  }
  return best;
}

Routine CardBoard::RefreshTableFaceUp(float waitTime) {
  const BusyMark busy(*this);
  co_await Seconds{waitTime};
  // All the models are settled before the first flip, so the rules see the right faces while the
  // animations are still running.
  for (CardController* c : tableCards) c->SetFaceUp(IsTableCardTapable(*c));
  // Newly uncovered cards flip one after another; the list is read again after every wait.
  Pile snapshot = tableCards;
  for (CardController* c : snapshot) {
    // The snapshot may name cards that left the table during a wait. Contains compares addresses
    // only, so such a card is skipped without being touched.
    if (!Contains(tableCards, c)) continue;
    if (c->RefreshFaceUp(0.1f)) co_await Seconds{0.12f};
  }
}

// The same two passes as RefreshTableFaceUp but without waits, for callers that need the faces
// correct before their next line.
void CardBoard::RefreshFaceUpRightNow() {
  for (CardController* c : tableCards) c->SetFaceUp(IsTableCardTapable(*c));
  for (CardController* c : tableCards) c->RefreshFaceUpRightNow();
}

void CardBoard::ChangeLeavesCards(bool bAdd) {
  for (CardController* c : tableCards) {
    if (!c->M().Has(CardTop::Leaves)) continue;
    bAdd ? c->TryAddLeaves() : c->TrySubtractLeaves();
  }
}

void CardBoard::ChangeChainCards(bool bAdd) {
  for (CardController* c : tableCards) {
    if (!c->M().Has(CardTop::Chain)) continue;
    bAdd ? c->TryResetChain() : c->TrySubtractChain();
  }
}

void CardBoard::ChangeArrowCards(bool bUndo) {
  for (CardController* c : tableCards)
    if (c->M().Has(CardTop::Add) || c->M().Has(CardTop::Subtract)) c->ArrowCardTryChangeNum(bUndo);
}

void CardBoard::TryUndoLeavesCards() {
  for (CardController* c : tableCards)
    if (c->M().Has(CardTop::Leaves)) c->TryUndoLeaves();
}

void CardBoard::TryUndoChainCards() {
  for (CardController* c : tableCards)
    if (c->M().Has(CardTop::Chain)) c->TryUndoChain();
}

// A vine holds as long as any moss of its colour is on the table. When the last one has gone, all
// vines of that colour fall together.
void CardBoard::CheckVineRemove() {
  bool mossGreen = false, mossRed = false, vineGreen = false, vineRed = false;
  for (const CardController* c : tableCards) {
    mossGreen |= c->M().Has(CardTop::MossGreen);
    mossRed |= c->M().Has(CardTop::MossRed);
    vineGreen |= c->M().Has(CardTop::VineGreen);
    vineRed |= c->M().Has(CardTop::VineRed);
  }
  auto fall = [this](CardTop vine, UserAction action) {
    auto record = std::make_shared<SolitaireMatchUndo>(action);
    for (CardController* c : tableCards) {
      if (!c->M().Has(vine)) continue;
      c->M().Set(vine, false);
      c->RefreshContent();
      record->listCards.push_back(c->HandleAs<CardController>());
    }
    // The record lists exactly the cards that lost the vine, which is what ReplayMarks needs to
    // put it back on them and no others.
    SolitaireMatchUndo::Push(std::move(record));
  };
  if (vineGreen && !mossGreen) fall(CardTop::VineGreen, UserAction::VineGreenRemove);
  if (vineRed && !mossRed) fall(CardTop::VineRed, UserAction::VineRedRemove);
}

// A spade queen, number 12 and kind 0, reports goals 1 and 4 and charges meter 0 with the level's
// amount for that suit. A number card reports only its suit, and a kind outside 0 to 3 neither
// reports a suit nor charges a meter.
void CardBoard::NotifyQuestCardedRemoveTable(const CardController& card) {
  const CardModel& m = card.M();
  auto& hooks = BoardLinks();
  // Quest goals: J 0, Q 1, K 2, A 3, then the suits 4 to 7.
  auto quest = [&hooks](int type) {
    if (hooks.notifyQuest) hooks.notifyQuest(type, 1);
  };
  if (m.number == 11) quest(0);
  if (m.number == 1) quest(3);
  if (m.number == 12) quest(1);
  if (m.number == 13) quest(2);
  const int kind = static_cast<int>(m.cardKind);
  if (kind >= 0 && kind <= 3) {
    quest(4 + kind);
    const auto& levels = LevelDataManager::Instance();
    const auto& amounts =
        levels.isPyrimad ? levels.pyramid().pandaBoosterAddAmount : levels.pairs().pandaBoosterAddAmount;
    if (hooks.chargePanda) hooks.chargePanda(kind, amounts[static_cast<std::size_t>(kind)]);
  }
}

void CardBoard::HideTips() {
  for (CardController* c : tipsCards) {
    // A hinted card may have left the piles since the hint appeared; it is passed over without
    // being read.
    if (!Contains(tableCards, c) && !Contains(leftCards, c) && !Contains(reserveCards, c)) continue;
    c->SetGuide(false);
    c->guideLayer = false;
    if (Node* pointer = c->imageGuide->Find("CardGuide")) {
      // A stock card's pointer goes at once, while the others fade for 0.2 s and are then
      // destroyed.
      if (c->M().location == CardLocation::Left) {
        pointer->Destroy();
      } else {
        engine::Play(*pointer, engine::FadeTo(*pointer, 0.0f, 0.2f));
        engine::World::Current().Invoke(*pointer, 0.2f, [h = pointer->GetHandle()] {
          if (Node* n = h.Get()) n->Destroy();
        });
      }
    }
  }
  tipsCards.clear();
  if (guideMask && guideMask->ActiveSelf()) {
    auto* shade = static_cast<Shade*>(guideMask.Get());
    engine::World::Current().KillTweens(*shade);
    // Fades from the present alpha, so hiding a mask that is still appearing causes no jump.
    const float from = shade->colour.a;
    engine::Play(*shade,
                 engine::ValueTo(from, 0.0f, 0.5f, [shade](float a) { shade->colour.a = a; }).Then([h = guideMask] {
                   if (Node* n = h.Get()) n->SetActive(false);
                 }));
  }
}

// With three steps left the count drops to 2 and the next guide follows 0.8 s later; with one left
// it drops to 0 and nothing follows. It is also called when no guide is running, so the sum
// saturates and readers test for above zero, not for exactly zero.
void CardBoard::CheckFinishOneStepGuide() {
  auto& levels = LevelDataManager::Instance();
  levels.SetGuidSteps(SaturatingAdd(levels.GuidSteps(), -1));
  if (levels.GuidSteps() <= 0) return;
  engine::World::Current().Invoke(*this, 0.8f, [self = HandleAs<CardBoard>()] {
    if (CardBoard* b = self.Get()) b->CheckGuide();
  });
}

void CardBoard::ShowGuideMask() {
  if (!guideMask) return;
  auto* shade = static_cast<Shade*>(guideMask.Get());
  shade->SetActive(true);
  shade->colour = {0, 0, 0, 0};
  // A fade-out still running would write to the same alpha and work against the fade-in.
  engine::World::Current().KillTweens(*shade);
  engine::Play(*shade, engine::ValueTo(0.0f, 0.5f, 0.5f, [shade](float a) { shade->colour.a = a; }));
}

// Announces the record now and delivers it after the delay, so the undo history knows that a move
// is on its way. Undo is allowed again only once the record is in place.
void CardBoard::DelayPushUndo(std::shared_ptr<SolitaireMatchUndo> undo, float time) {
  const std::uint64_t ticket = SolitaireMatchUndo::Announce();
  // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would die with the temporary lambda at the first wait.
  StartRoutine([](std::shared_ptr<SolitaireMatchUndo> record, float wait, std::uint64_t t) -> Routine {
    co_await Seconds{wait};
    SolitaireMatchUndo::Deliver(t, std::move(record));
    SolitaireMatchUndo::SetCanDoUndo(true);
  }(std::move(undo), time, ticket));
}

// Place 0 is the next card to be drawn, and later cards lie further left. With a spacing of 10 and
// the start at x = -100, card 3 rests at -130.
Vec2 CardBoard::StockPlace(int i) const {
  const Vec2 s = transformLeftStartPos->position;
  return {s.x - static_cast<float>(i * leftCardSpace), s.y};
}

Vec2 CardBoard::WastePlace() const { return transformReservesStartPos->position; }

// Gives the front card 200, the next 199 and so on, so the card to be drawn next has the highest
// index and PickCard prefers it. Needed after every insertion.
void CardBoard::RenumberStock() {
  for (std::size_t i = 0; i < leftCards.size(); ++i) leftCards[i]->SetIndex(200 - static_cast<int>(i));
}

CardController& CardBoard::MakeCard(Node& root, std::shared_ptr<CardModel> model, int index) {
  auto& card = root.AddChild<CardController>();
  card.SetModel(std::move(model));
  card.SetIndex(index);
  return card;
}

// Fills the piles from the level's lists. Table cards get indexes 0, 1, 2 in list order, so that
// order decides which card covers which. The old lists and the undo history are emptied before any
// new card is added.
void CardBoard::DealLevel(const char* stockName) {
  const LevelDataManager& levels = LevelDataManager::Instance();
  tableCards.clear();
  leftCards.clear();
  reserveCards.clear();
  SolitaireMatchUndo::Init();
  int n = 0;
  for (const auto& record : levels.talbleCardList) {
    CardController& card = MakeCard(*rootTable, record, n++);
    card.SetName("CardMatch");
    card.ToEndPos();
    card.RefreshContent();
    tableCards.push_back(&card);
  }
  int i = 0;
  for (const auto& record : levels.handCardList) {
    CardController& card = MakeCard(*rootLeft, record, 200 - i);
    if (stockName) card.SetName(stockName);
    // Each stock card goes beneath the ones dealt before it in the tree, matching indexes that
    // fall from 200.
    card.SetSiblingIndex(0);
    card.M().isFaceUp = false;
    card.position = StockPlace(i);
    card.RefreshContent();
    leftCards.push_back(&card);
    ++i;
  }
}

void CardBoard::BeginDraw(bool checkMiss) {
  if (checkMiss) {
    // Before HideTips, because that empties tipsCards and would leave no hint to judge the move
    // by.
    CheckTipMiss();
    HideTips();
  }
  CheckFinishOneStepGuide();
  CallLater(0.5f, &CardBoard::ShowTipsRightNow);
  PlayCardSound("PickCard");
  lastAcionTime = Now();
}

// Flies the front stock card to the waste; the stock must not be empty. Only the nodes move here:
// leftCards still begins with the flying card, and LandDraw takes over when the flight is done.
void CardBoard::DrawStockTop(float flight) {
  CardController& card = *leftCards.front();
  card.SetParent(*rootReserves);
  // Keeps the card above the waste during its flight, where landed cards carry low orders counted
  // from the bottom.
  card.SetSortOrder(200);
  engine::World::Current().KillTweens(card);
  engine::Play(card, engine::JumpTo(card, WastePlace(), 20.0f, flight));
  card.TurnSide(0.0f, flight);
  auto self = HandleAs<CardBoard>();
  auto cardH = card.HandleAs<CardController>();
  engine::World::Current().Invoke(card, flight, [self, cardH] {
    if (CardBoard* b = self.Get(); b && cardH) b->LandDraw(*cardH);
  });
  for (std::size_t i = 1; i < leftCards.size(); ++i) {
    // Each remaining card moves to the place before its own, closing the gap: the card at index 1
    // goes to place 0.
    CardController& c = *leftCards[i];
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(i) - 1), 1.0f / 3.0f));
  }
}

// Makes the card the next one to be drawn. The others are sent one place back while their indexes
// are still the old ones, hence the + 1. The card's own flight is left to the caller.
void CardBoard::PutOnStock(CardController& card) {
  for (std::size_t k = 0; k < leftCards.size(); ++k) {
    CardController& c = *leftCards[k];
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(k) + 1), 1.0f / 3.0f));
  }
  leftCards.insert(leftCards.begin(), &card);
  card.SetParent(*rootLeft);
  RenumberStock();
}

Routine CardBoard::AddCardsToLeftCardsCoroutine(int count) {
  const BusyMark busy(*this);
  co_await Seconds{0.1f};
  const float offLeft = -engine::World::Current().VisibleHalfSize().x - 150.0f;
  for (int n = 0; n < count; ++n) {
    auto model = NewStockCard();
    if (!model) {
      // A deck that has run out ends the loop early: the cards already added stay, and the undo
      // history is still cleared below.
      std::clog << "board: the level's deck has no card to add to the stock\n";
      break;
    }
    model->location = CardLocation::Left;
    model->isFaceUp = false;
    CardController& card = MakeCard(*rootLeft, model, 0);
    card.position = {offLeft, transformLeftStartPos->position.y};
    card.RefreshContent();
    // New cards join at the far end, so they are drawn after all the cards already in the stock.
    leftCards.push_back(&card);
    RenumberStock();
    card.rotation = 0.0f;
    engine::Play(card, engine::RotateTo(card, 360.0f, 0.5f));
    engine::Play(card, engine::MoveTo(card, StockPlace(static_cast<int>(leftCards.size()) - 1), 0.5f));
    co_await Seconds{0.1f};
  }
  SolitaireMatchUndo::Clear();
}

std::shared_ptr<CardModel> CardBoard::NewStockCard() const { return LevelDataManager::Instance().GetRandomCard(); }

// Puts one card at a random place in the stock, shown large enough to notice first and then moved
// into line.
Routine CardBoard::InsertIntoStockCoroutine(std::shared_ptr<CardModel> model) {
  const BusyMark busy(*this);
  co_await Seconds{0.1f};
  const int p = leftCards.empty() ? 0 : engine::Ctx().random->Range(0, static_cast<int>(leftCards.size()));
  CardController& card = MakeCard(*rootLeft, std::move(model), 0);
  auto& glow = card.AddChild<engine::Sprite>("CardBackLight", "glow_soft");
  glow.size = {190, 240};
  glow.colour = engine::Colour::Hex(0xffc23d);
  glow.SetSiblingIndex(0);
  card.position = {0, 100};
  card.RefreshContent();
  // Must run before the insertion, while index i still names the card that has to make room by
  // moving to place i + 1.
  for (std::size_t i = static_cast<std::size_t>(p); i < leftCards.size(); ++i) {
    CardController& c = *leftCards[i];
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(i) + 1), 1.0f / 3.0f));
  }
  leftCards.insert(leftCards.begin() + p, &card);
  RenumberStock();
  const float s = kCardScaleFactor * card.M().scale;
  card.scale = {0, 0};
  engine::Play(card, engine::ScaleTo(card, {s, s}, 0.8333333f).Eased(Ease::OutBack));
  co_await Seconds{1.0f};
  // The card may have been drawn during the second it was on show; its later movement then belongs
  // to whoever took it.
  if (!Contains(leftCards, &card)) co_return;
  engine::Play(glow, engine::FadeTo(glow, 0.0f, 0.5f));
  card.TurnSide(180.0f, 0.2f);
  // Looked up again because draws and additions during the wait may have shifted the card from its
  // first place p.
  const int at = static_cast<int>(std::find(leftCards.begin(), leftCards.end(), &card) - leftCards.begin());
  engine::Play(card, engine::MoveTo(card, StockPlace(at), 0.5f).Then([h = glow.GetHandle()] {
    if (Node* g = h.Get()) g->Destroy();
  }));
}

// Collects the boosters for the coming level and spends them. A marked joker or three-card booster
// costs nothing while its unlimited time runs, and having that time is enough even without a mark.
// Turnover sources add up: a level count of 2 with a mark, unlimited time and a matching gift
// gives 5.
CardBoard::PreLevelBoosters CardBoard::TakePreLevelBoosters(int levelTurnOverCount) {
  // Booster types as the economy numbers them, and the retry gift's reward kinds.
  constexpr int kTurnover = 0, kAdd3Cards = 1, kAddJoker = 2;
  constexpr int kGiftTurnover = 4, kGiftAdd3 = 5, kGiftJoker = 6;
  auto& h = BoardLinks();
  auto checked = [&h](int b) { return h.boosterIsChecked && h.boosterIsChecked(b); };
  auto unlimited = [&h](int b) { return h.boosterUnlimitedLeft ? h.boosterUnlimitedLeft(b) : 0; };
  auto takeOne = [&h](int b) {
    if (h.boosterChangeCount) h.boosterChangeCount(b, -1, true);
  };
  PreLevelBoosters use;
  const bool joker = checked(kAddJoker), add3 = checked(kAdd3Cards);
  if (joker && unlimited(kAddJoker) <= 0) takeOne(kAddJoker);
  if (add3 && unlimited(kAdd3Cards) <= 0) takeOne(kAdd3Cards);
  use.joker = joker || unlimited(kAddJoker) > 0;
  use.add3 = add3 || unlimited(kAdd3Cards) > 0;
  use.turnOver = levelTurnOverCount;
  if (checked(kTurnover)) {
    takeOne(kTurnover);
    ++use.turnOver;
  }
  if (unlimited(kTurnover) > 0) ++use.turnOver;
  if (h.takeRetryGift) {
    // The gift is handed over only once, so the result is kept in a variable and not asked for
    // again.
    const int gift = h.takeRetryGift();
    if (gift == kGiftTurnover) ++use.turnOver;
    if (gift == kGiftAdd3) use.add3 = true;
    if (gift == kGiftJoker) use.joker = true;
  }
  return use;
}

// Makes a card at startPos and flies it onto the waste, calling landed once the pile includes it.
// The returned card is still in limbo, not yet in reserveCards, so its waste position must not be
// relied on before landed runs.
CardController& CardBoard::FlyOntoWaste(std::shared_ptr<CardModel> model, Vec2 startPos, float growDelay,
                                        std::function<void(CardController&)> landed) {
  // Marks the flight as a pending change for the undo history; the landing withdraws the same
  // ticket.
  const std::uint64_t ticket = SolitaireMatchUndo::Announce();
  model->location = CardLocation::Reserve1;
  model->isFaceUp = true;
  CardController& card = MakeCard(*rootReserves, model, 200);
  card.position = startPos;
  card.RefreshContent();
  const float s = kCardScaleFactor * model->scale;
  card.scale = {0, 0};
  card.SetSortOrder(200);
  constexpr float kFlight = 0.5f;
  engine::Play(card, engine::ScaleTo(card, {s, s}, 0.8333333f).Eased(Ease::OutBack).Delayed(growDelay));
  engine::Play(card, engine::RotateTo(card, card.rotation + 720.0f, kFlight));
  limbo.push_back(&card);
  auto self = HandleAs<CardBoard>();
  auto cardH = card.HandleAs<CardController>();
  engine::Play(card, engine::MoveTo(card, WastePlace(), kFlight).Then([self, cardH, ticket, landed] {
    CardBoard* b = self.Get();
    CardController* c = cardH.Get();
    if (!b || !c) return;
    RemoveFrom(b->limbo, c);
    // The order is read before the card is added: on a waste of three cards it gets 4. This
    // replaces the 200 it had in flight.
    c->SetSortOrder(static_cast<int>(b->reserveCards.size()) + 1);
    b->reserveCards.push_back(c);
    c->M().pos = c->position;
    SolitaireMatchUndo::Withdraw(ticket);
    // An added card is not a move that can be taken back, and older records do not know about it,
    // so the history restarts here.
    SolitaireMatchUndo::Clear();
    if (landed) landed(*c);
  }));
  return card;
}

void CardBoard::MarkTips(bool withPointers) {
  if (!withPointers) {
    // Without pointers a hint glows only when it names one or two cards; with more, nothing is
    // lit, though tipsCards keeps them all.
    if (tipsCards.size() <= 2)
      for (CardController* c : tipsCards) c->SetGuide(true);
    return;
  }
  for (CardController* c : tipsCards) {
    c->SetGuide(true);
    c->guideLayer = true;
    // HideTips looks the pointer up by this name, so both must change together.
    auto& pointer = c->imageGuide->AddChild<engine::Label>("CardGuide", "\u261d");
    pointer.style.size = 64;
    pointer.style.colour = 0xFFFFF4D9;
    pointer.style.outlineWidth = 4;
    pointer.size = {90, 90};
    pointer.position = {20, -70};
    // Cancels the card's own tilt, which the pointer inherits as its descendant, so the hand stays
    // upright.
    pointer.rotation = -c->rotation;
    // The glow lies under the card, but the hand points from in front of it.
    pointer.inheritLayer = false;
    pointer.sortingLayer = kGuidePointerLayer;
    pointer.alpha = 0.0f;
    engine::Play(pointer, engine::FadeTo(pointer, 1.0f, 0.3f));
    engine::Play(pointer, engine::MoveTo(pointer, {20, -50}, 0.5f).Eased(Ease::InOutSine).Looped(-1, true));
  }
}

// Puts back marks that a move removed and returns true if the record was of that sort; on false
// the caller must replay it itself. Cards whose handles have gone empty are skipped.
bool CardBoard::ReplayMarks(const SolitaireMatchUndo& record) {
  static constexpr CardTop kKeys[] = {CardTop::KeyGray, CardTop::KeyBlue, CardTop::KeyGreen, CardTop::KeyRed,
                                      CardTop::KeyPurple};
  static constexpr CardTop kLocks[] = {CardTop::LockGray, CardTop::LockBlue, CardTop::LockGreen, CardTop::LockRed,
                                       CardTop::LockPurple};
  const auto action = record.userAction;
  if (action == UserAction::VineGreenRemove || action == UserAction::VineRedRemove) {
    const CardTop vine = action == UserAction::VineGreenRemove ? CardTop::VineGreen : CardTop::VineRed;
    for (const auto& h : record.listCards)
      if (CardController* card = h.Get()) {
        card->M().Set(vine);
        card->RefreshContent();
      }
    return true;
  }
  // Relies on the five key and lock actions following one another in the same colour order as the
  // two tables above. KeyLockGray gives 0, and anything outside 0 to 4 is another kind of action.
  const int colour = static_cast<int>(action) - static_cast<int>(UserAction::KeyLockGray);
  if (colour < 0 || colour > 4) return false;
  for (std::size_t i = 0; i < record.listCards.size(); ++i)
    if (CardController* card = record.listCards[i].Get()) {
      // The record lists the key cards first and param says how many there are: with param 2 and
      // three cards, the first two get keys back and the third a lock.
      card->M().Set(static_cast<int>(i) < record.param ? kKeys[colour] : kLocks[colour]);
      card->RefreshContent();
    }
  return true;
}

// Writes the pile as one more member of an object already begun, which is why it starts with a
// comma; something must stand before it. Coordinates are world positions cut to whole numbers.
void CardBoard::AppendPileJson(std::string& text, const char* name, const Pile& pile) {
  std::ostringstream out;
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
    const Vec2 at = c.LocalToWorld({});
    out << "],\"faceUp\":" << (m.isFaceUp ? "true" : "false") << ",\"x\":" << static_cast<int>(at.x)
        << ",\"y\":" << static_cast<int>(at.y) << '}';
  }
  out << ']';
  text += out.str();
}

// Score and canRespond come first so that the piles' leading commas are valid. Cards in limbo are
// left out, so a card in flight onto the waste appears in no pile.
std::string CardBoard::StateJson() const {
  std::string out =
      "{\"score\":" + std::to_string(Score()) + ",\"canRespond\":" + (canGameResponse_ ? "true" : "false");
  AppendPileJson(out, "table", tableCards);
  AppendPileJson(out, "stock", leftCards);
  AppendPileJson(out, "waste", reserveCards);
  out += std::string(",\"finished\":") + (isFinish ? "true" : "false") + '}';
  return out;
}

}  // namespace fh::game
