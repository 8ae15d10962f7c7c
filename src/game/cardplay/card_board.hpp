// What both boards share: the three piles (table, stock, waste) under roots that share one origin, the input
// gate with its catch-all layer, the uncovering rule and the face-up passes, picking the tapped card, the
// counters that moves and draws wear down, vines, reports of cards that leave the table, cards added to the
// stock and flown onto the waste, hints, delayed undo records and the drawing order of the cards; the deal,
// the draw from the stock, undo, and the fireworks' and the lucky colour card's sweeps, where each board fills in
// the steps that differ (a virtual each).
//
// Panels and boosters address the board in play through this class alone (CardBoard::InPlay()): undo, a joker
// or a lucky suit card onto the waste, cards added to the stock, fireworks.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "game/cardplay/card_controller.hpp"
#include "game/cardplay/coin_bonus.hpp"
#include "game/cardplay/solitaire_match_undo.hpp"
#include "game/cardplay/solitare_match_score.hpp"

namespace fh::game {

using CardRef = engine::Handle<CardController>;
using Pile = std::vector<CardController*>;

class CardBoard : public engine::Node {
 public:
  explicit CardBoard(std::string name);
  ~CardBoard() override;

  // The board in play, or nullptr.
  [[nodiscard]] static CardBoard* InPlay() { return inPlay_.Get(); }

  // --- what the panels and boosters call ---
  // Takes the last move back: false when nothing can be undone now.
  virtual bool Undo();
  virtual void AddJokerToReserveCards(engine::Vec2 startPos) = 0;
  virtual void AddLuckCardToReserveCards(CardType cardType, engine::Vec2 startPos) = 0;
  virtual void AddCardsToLeftCards(int count) = 0;
  // The fireworks booster: up to five face-up table cards are fired at from `startPos`, in passes over the table,
  // each bombed a moment later; a sweep that finds no card gives the booster back.
  virtual void UseFireworks(engine::Vec2 startPos);
  // A press on the board at a point of the world (taps act on press).
  virtual void OnPress(engine::Vec2 world) = 0;

  [[nodiscard]] bool CanGameResponse() const { return canGameResponse_; }
  // Opening is refused once the level is won.
  void SetCanGameResponse(bool open);
  [[nodiscard]] bool IsFinish() const { return isFinish; }
  // An effect is still under way: cards on their way between piles, a sweep or fireworks running, cards still
  // to come into the stock, a face-up pass still to turn the table. The piles and faces are final only once it
  // is false, which a won level's input gate does not tell.
  [[nodiscard]] bool Busy() const { return busy_ > 0 || !limbo.empty(); }

  // --- the piles ---
  Pile tableCards;
  Pile leftCards;
  Pile reserveCards;  // the waste; its last card is the top
  Pile limbo;         // cards between piles: blown up on their way to the stock, special cards flying in
  [[nodiscard]] CardController* WasteTop() const { return reserveCards.empty() ? nullptr : reserveCards.back(); }

  engine::Handle<engine::Node> rootTable;
  engine::Handle<engine::Node> rootLeft;
  engine::Handle<engine::Node> rootReserves;
  engine::Handle<engine::Node> transformLeftStartPos;
  engine::Handle<engine::Node> transformReservesStartPos;
  engine::Handle<SolitareMatchScore> solitareMatchScore;
  engine::Handle<CoinBonus> coinBonus;
  engine::Handle<engine::Node> guideMask;
  engine::Handle<engine::Node> buttonCatchAll;

  bool canTip = true;
  bool isFinish = false;
  int leftCardSpace = 5;
  double lastAcionTime = 0.0;  // world time of the player's last action
  std::vector<CardController*> tipsCards;

  // --- shared rules ---
  [[nodiscard]] bool IsTableCardTapable(const CardController& card) const;
  // The card under a point of the world with the highest Index, in any pile; nullptr for none.
  [[nodiscard]] CardController* PickCard(engine::Vec2 world) const;
  engine::Routine RefreshTableFaceUp(float waitTime);
  void RefreshFaceUpRightNow();
  void ChangeLeavesCards(bool bAdd);
  void ChangeChainCards(bool bAdd);
  void ChangeArrowCards(bool bUndo);
  void TryUndoLeavesCards();
  void TryUndoChainCards();
  void CheckVineRemove();
  void NotifyQuestCardedRemoveTable(const CardController& card);
  void HideTips();
  // A guided step is done: the next one shows 0.8 s later while steps remain.
  void CheckFinishOneStepGuide();
  // Marks that keep a face-up card from being hit by a firework: triangle halves, letters, suit fills, vines.
  [[nodiscard]] static bool IsFireworkTarget(const CardModel& m) {
    return m.isFaceUp && !m.IsTriangle() && !m.IsLetter() && !m.IsKindFillCard() && !m.IsVine();
  }
  // Dims the screen behind the cards of a guided step.
  void ShowGuideMask();
  // Pushes the record after `time` seconds; undo stays shut meanwhile.
  void DelayPushUndo(std::shared_ptr<SolitaireMatchUndo> undo, float time);
  [[nodiscard]] int Score() const { return solitareMatchScore ? solitareMatchScore->Score() : 0; }
  void SetScore(int score);

  // --- the stock ---
  [[nodiscard]] engine::Vec2 StockPlace(int i) const;
  [[nodiscard]] engine::Vec2 WastePlace() const;
  void RenumberStock();
  CardController& MakeCard(engine::Node& root, std::shared_ptr<CardModel> model, int index);
  // Empties the piles and the undo stack and lays out the level's deal: the table cards at their places, then the
  // stock face down. `stockName` names the stock's cards (nullptr: the name a card has of itself).
  void DealLevel(const char* stockName);
  engine::Routine AddCardsToLeftCardsCoroutine(int count);
  // Turns the stock's top card over onto the waste in `flight` seconds while the rest of the stock moves up a
  // place; the board takes the card in (LandDraw) when it arrives.
  void DrawStockTop(float flight);
  // Puts a card on the stock as its top: the stock moves down a place to make room.
  void PutOnStock(CardController& card);
  virtual void LandDraw(CardController& card) = 0;
  engine::Routine InsertIntoStockCoroutine(std::shared_ptr<CardModel> model);

  // The pre-level boosters of a level start: the joker and three-cards boosters are taken unless their
  // unlimited time runs, a selected turn-over booster is always taken, and a pending retry gift is used once.
  struct PreLevelBoosters {
    bool joker = false;
    bool add3 = false;
    int turnOver = 0;
  };
  [[nodiscard]] static PreLevelBoosters TakePreLevelBoosters(int levelTurnOverCount);

  // A new card flown from `startPos` onto the waste: it spins in, grows after `growDelay`, and joins the waste
  // when it lands. Nothing can be undone while it flies, and the stack is cleared when it lands.
  CardController& FlyOntoWaste(std::shared_ptr<CardModel> model, engine::Vec2 startPos, float growDelay,
                               std::function<void(CardController&)> landed);

  // --- shared looks of moves ---
  // The puff of dust under a card that lands on the waste.
  static void ShowLandingDust(CardController& card);
  // A firework flying from `startPos` to a table card, and the burst when it hits.
  void LaunchFirework(engine::Vec2 startPos, const CardController& target);
  void ShowBurst(engine::Vec2 at);
  // A lucky colour card leaving the game: it rises and fades out, and is gone half a second later.
  void SendLuckyCardAway(CardController& lucky);
  // The stock flying off at the finish, a card every 0.1 s; each pays `points` as it goes. The count of cards
  // still to pay.
  std::shared_ptr<int> FlyStockAway(int points);
  // The markers of the piles' places on the cloth.
  void AddPileMarker(const char* name, const char* art, engine::Vec2 at);

  // Runs one of the board's own steps after `delay` seconds, unless the board is gone by then.
  template <class Board>
  void CallLater(float delay, void (Board::*step)()) {
    Later(delay, [self = HandleAs<Board>(), step] {
      if (Board* b = self.Get()) (b->*step)();
    });
  }

  // Marks the offered cards: a glow on one or two of them, or, for a guided step, a glow and a pointer on each.
  void MarkTips(bool withPointers);

  // Replays a record that only puts marks back (vines, keys and locks); false for any other kind.
  bool ReplayMarks(const SolitaireMatchUndo& record);

  // Every card in exactly one pile, for the checks of tests and the driver.
  [[nodiscard]] std::vector<CardController*> AllCards() const;

  // --- the driver ---
  // Where the level stands: the piles as a JSON object ("score", "canRespond", "table", "stock", "waste",
  // "finished").
  [[nodiscard]] virtual std::string StateJson() const;
  // The cards a player would tap next, in order (one card, or the two of a pair); empty when stuck.
  [[nodiscard]] virtual std::vector<CardController*> NextUsefulTaps() const { return {}; }

 protected:
  // Draws the whole board a little smaller, about its foot, when the table's top row would rise past the far
  // hem of the picnic cloth in this window; a layout that fits is left at full size.
  void FitTableToCloth();
  float tableFit_ = 1.0f;  // the share FitTableToCloth last drew the piles at
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // The level start's face-up turn, then the first guided step.
  engine::Routine RefreshFaceUp(float waitTime);
  virtual void CheckGuide() {}
  // Hints: one is offered after the player has been idle a while (four seconds on level 2, else eight), and at
  // once after a move on the first level; none while a guided step shows.
  virtual void CheckTips();
  virtual void ShowTipsRightNow();
  // Notes that the player went past the hint on offer.
  virtual void CheckTipMiss() {}
  // The cards a hint offers, found afresh (into tipsCards), and how the board shows them.
  virtual std::vector<CardController*>& FindTipsCards() = 0;
  virtual void ShowHint() { MarkTips(false); }
  // How many guided steps the level still has.
  [[nodiscard]] int GuidSteps() const;
  // What every draw from the stock does first: a hint on offer is noted as missed and hidden (when `checkMiss`),
  // a guided step is done, the next hint comes half a second later and the draw is heard.
  void BeginDraw(bool checkMiss);
  // The test switch's back-key shortcut to the win.
  virtual void TestWin() {}

  // Builds the parts a view template did not give.
  virtual void BuildParts();
  // A plain card for the stock, as boosters add them; nullptr when the level's deck has none.
  [[nodiscard]] virtual std::shared_ptr<CardModel> NewStockCard() const;
  // A pile as a JSON array, after a comma, for StateJson.
  static void AppendPileJson(std::string& out, const char* name, const Pile& pile);
  void RefreshDrawOrder();
  [[nodiscard]] double Now() const;

  // What each board does in the fireworks' sweep: how it holds its input shut while the sweep runs, whether a
  // card is on its way elsewhere and so cannot be fired at, how a pending selection is dropped, the bomb that
  // lands on a card fired at, and how the board settles once the bombs have gone off.
  // A board with one gate shuts it for any sweep; the pairs board holds it under the sweep's name.
  virtual void HoldForSweep(const char* /*why*/, bool hold) { SetCanGameResponse(!hold); }
  [[nodiscard]] virtual bool IsBusy(const CardController*) const { return false; }
  virtual void Deselect() {}
  virtual engine::Routine BombTableCard(CardController* card) = 0;
  virtual void SettleAfterFireworks() = 0;
  // The lucky colour card's sweep: it leaves the waste, and every face-up table card of its colour goes to the
  // stock, one by one. A board says how its waste restacks, how a swept card goes and how it settles after.
  engine::Routine LuckySweep(CardType type, CardController* luckyCard);
  virtual void RefreshWasteOrder() {}
  virtual void SweepToStock(CardController& card) = 0;
  virtual void SettleAfterLuckySweep() = 0;
  // Undo: whether the board holds it back for now, and replaying the last record.
  [[nodiscard]] virtual bool UndoHeldBack() const { return false; }
  virtual void ReplayRecord() = 0;
  int bombsPending_ = 0;        // fireworks on their way to a card
  int fireworksLaunching_ = 0;  // sweeps still choosing cards and launching at them

  bool canGameResponse_ = true;

  // Held by an effect's routine for as long as it runs, also when the routine ends with its board.
  class BusyMark {
   public:
    explicit BusyMark(CardBoard& board) : board_(board.HandleAs<CardBoard>()) { ++board.busy_; }
    ~BusyMark() {
      if (CardBoard* b = board_.Get()) --b->busy_;
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

   private:
    engine::Handle<CardBoard> board_;
  };

 private:
  engine::Routine FireworksRoutine(engine::Vec2 startPos);
  void Later(float delay, std::function<void()> step);

  int busy_ = 0;
  static inline engine::Handle<CardBoard> inPlay_;
};

// The form each board takes of the base: the board of its class that woke last, as its own type.
template <class Board>
class BoardOf : public CardBoard {
 public:
  [[nodiscard]] static Board* Instance() { return instance_.Get(); }

 protected:
  using CardBoard::CardBoard;
  // A board with wake work of its own calls this first.
  void Awake() override {
    CardBoard::Awake();
    instance_ = this->template HandleAs<Board>();
  }

 private:
  static inline engine::Handle<Board> instance_;
};

// Takes a card out of a pile; false when it was not there.
bool RemoveFrom(Pile& pile, const CardController* card);
[[nodiscard]] bool Contains(const Pile& pile, const CardController* card);

}  // namespace fh::game
