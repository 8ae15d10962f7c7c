// The live pairs board: two uncovered cards of equal number leave the table together. A joker pairs with
// anything and sends its partner back to the stock; a lucky suit card pairs with its suit. A suit-fill card
// swallows a card of a suit it bears and takes its rank. The stock turns its next card onto the waste; a
// turnover card in the stock turns the whole waste back. Letters, triangle halves, vines, leaves and bandages
// hold cards back until the board lifts them.
//
// The board is made fresh for every level and starts the level when it is enabled. Its timed sequences each
// hold the input gate under their own name and release only that hold, so one sequence ending never opens the
// board while another still runs; once the level is won the gate stays shut.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/cardplay/card_board.hpp"
#include "game/cardplay/match_combo.hpp"

namespace fh::game {

class SolitaireMatch : public BoardOf<SolitaireMatch> {
 public:
  SolitaireMatch() : BoardOf("SolitaireMatch") {}

  Pile matchedCards;  // removed by pairs, in removal order
  CardController* currentSelectCard = nullptr;
  bool haveTriangleCards = false;
  engine::Handle<engine::Node> transformMatchEndPos;
  engine::Handle<Combo> combo;

  // --- rules without side effects ---
  [[nodiscard]] static bool IsTwoCardsMatchable(const CardModel& card1, const CardModel& card2);
  [[nodiscard]] static bool IsTwoCardKindFillable(const CardModel& first, const CardModel& second);

  // --- play ---
  void OnPress(engine::Vec2 world) override;
  void DoSelect(CardController& card);
  void OnButtonLeftToRerversTaped();
  void OnButtonReserve1Taped();
  void TableCardToToLeftCards(CardController& card);
  // Whether a card is on its way somewhere (flying, merging, coming back) and so cannot be picked.
  [[nodiscard]] bool IsBusy(const CardController* card) const override;

  // --- end ---
  void CheckGameEnd();
  [[nodiscard]] bool IsStuck() const;

  // --- hints ---
  std::vector<CardController*>& FindTipsCards() override;
  void CheckTipMiss() override;
  void CheckGuide() override;

  // --- obstacles ---
  engine::Routine CheckTriangleMerge(float time);
  void RemoveOneLetterFromTable();
  void RemoveOneLetterRedFromTable();
  void CheckSpecialCardRemove(CardController& card);

  // --- boosters and special cards ---
  void AddJokerToReserveCards(engine::Vec2 startPos) override;
  void AddLuckCardToReserveCards(CardType cardType, engine::Vec2 startPos) override;
  void AddCardsToLeftCards(int count) override;

  // --- undo ---
  [[nodiscard]] bool UndoHeldBack() const override;

  // The input gate's holds by name; the gate is open when none is held.
  void Hold(const std::string& why);
  void Release(const std::string& why);
  [[nodiscard]] bool Holds(const std::string& why) const { return holds_.count(why) != 0; }
  // A sweep (fireworks or a lucky colour card), a suit-fill merge or a triangle merge is under way.
  [[nodiscard]] bool SequenceRunning() const;
  // Points of pairs whose pop-ups are still on their way to the score.
  [[nodiscard]] int PointsInTheAir() const;

  // Where the level stands, for the driver: the piles as JSON.
  [[nodiscard]] std::string StateJson() const;
  // The cards to tap next: a pair (two cards), the stock top, or nothing when stuck.
  [[nodiscard]] std::vector<CardController*> NextUsefulTaps() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void TestWin() override;
  [[nodiscard]] std::shared_ptr<CardModel> NewStockCard() const override;
  void HoldForSweep(const char* why, bool hold) override;
  void SettleAfterFireworks() override;
  engine::Routine BombTableCard(CardController* card) override;
  void Deselect() override;
  void RefreshWasteOrder() override;
  void SweepToStock(CardController& card) override { TableCardToToLeftCards(card); }
  void SettleAfterLuckySweep() override;
  void ReplayRecord() override;
  void ShowHint() override;

 private:
  // What a card was before a move changed it, so that undo gives all of it back.
  struct Snapshot {
    CardController* card = nullptr;
    CardLocation pile = CardLocation::Table;
    int index = 0;
    engine::Vec2 pos;
    float angle = 0.0f;
    std::array<bool, kCardTopCount> tops{};
    CardKind kind = CardKind::invalid;
    int number = -1;
  };
  struct PairRecord {
    std::array<Snapshot, 2> cards;
    std::shared_ptr<PaidPoints> points;
  };

  void StartLevel();
  engine::Routine AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount);
  engine::Routine DoFinishAnimation();
  engine::Routine AddJokerToLeftCardsCoroutine();
  engine::Routine AddTurnOverToLeftCardsCoroutine(int count);
  engine::Routine ReserverCardsToLeftCardsCoroutine();
  engine::Routine MergeToTriangleCards(CardController* upper, CardController* lower);
  void PlayPair(CardController& first, CardController& second);
  bool CheckKindCardMerge(CardController& tapped);
  bool CheckTwoCardKindMerge(CardController& first, CardController& second, CardTop top, CardKind kind);
  void MoveToMatched(CardController& card);
  void LandDraw(CardController& card) override;
  void TopRerver1CardMoveUp();
  void ApplyWinRule();
  // Opens the first card of the table list bearing the letter, and records it.
  void OpenOneLetter(CardTop letter, UserAction action);
  [[nodiscard]] Snapshot Take(CardController& card) const;
  void Restore(const Snapshot& s) const;

  // --- undo replay ---
  void ChainUndo();
  void CardMoveBack(CardController& card, const Snapshot* home);
  void LeftCardsGobackToTable(CardController& card, const Snapshot& home);
  void OpenUndoWhenLanded(CardController& card);

  bool started_ = false;
  std::multiset<std::string> holds_;
  // Cards on their way, each until a time of the world's clock; a way that ends early erases its card.
  std::map<const CardController*, double> busy_;
  void MarkBusy(const CardController* card, float seconds);
  std::set<const CardController*> mergingHalves_;
  std::map<const SolitaireMatchUndo*, PairRecord> pairRecords_;
  std::map<const SolitaireMatchUndo*, Snapshot> mergeRecords_;
  std::vector<std::shared_ptr<PaidPoints>> inTheAir_;
  int sweeps_ = 0;        // lucky colour cards running
  int merges_ = 0;        // suit-fill and triangle merges running
  int pendingPairs_ = 0;  // pair records still within their wait
  int flyingToMatched_ = 0;
  bool endCheckWaiting_ = false;
};

}  // namespace fh::game
