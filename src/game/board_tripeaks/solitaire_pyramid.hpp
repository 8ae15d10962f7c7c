// The live tri-peaks board: one level from its deal to its win or loss. Table cards go onto the waste when
// their rank is one above or below the waste's top (King and Ace meet); the stock turns its next card onto the
// waste and ends the run. Marks hold cards back or act when cards leave; boosters add cards and clear cards.
//
// The board is made fresh for every level and starts the level when it is enabled.
#pragma once
#include <memory>
#include <string>

#include "game/board_tripeaks/pyramid_combo.hpp"
#include "game/board_tripeaks/pyramid_target.hpp"
#include "game/cardplay/card_board.hpp"

namespace fh::game {

class SolitairePyramid : public BoardOf<SolitairePyramid> {
 public:
  SolitairePyramid() : BoardOf("SolitairePyramid") {}

  PyramidCombo pyramidCombo;
  engine::Handle<SolitairePyramidTarget> target;
  void RefreshTargets();

  // --- play ---
  [[nodiscard]] static bool IsTwoCardsMatchable(const CardModel& card1, const CardModel& card2);
  void OnPress(engine::Vec2 world) override;
  void DoSelect(CardController& card);
  void TableCardToToReserve(CardController& card);
  void OnButtonLeftToRerversTaped(bool bAddUndo, bool checkMiss);
  void OnButtonReserve1Taped() {}

  // --- end ---
  void CheckFinish();
  void CheckGameEnd();
  [[nodiscard]] int TargetsLeft() const;
  [[nodiscard]] int GetTableGoldCardCount() const;
  [[nodiscard]] int GetTableBlueCardCount() const;
  [[nodiscard]] bool IsStuck() const;

  // --- undo ---
  // --- hints ---
  std::vector<CardController*>& FindTipsCards() override;
  void CheckTipMiss() override;
  void CheckGuide() override;

  // --- obstacles ---
  void RemoveOneColorKeysAndLocks(CardTop key);
  void CheckSpecialCardRemove(CardController& card);

  // --- boosters and special cards ---
  void AddJokerToReserveCards(engine::Vec2 startPos) override;
  void AddLuckCardToReserveCards(CardType cardType, engine::Vec2 startPos) override;
  void AddCardsToLeftCards(int count) override;
  void TableCardToToLeftCards(CardController& card, bool cleanUp = true);

  // A card the player could tap next (a playable table card, else the stock), or nullptr when stuck.
  [[nodiscard]] CardController* NextUsefulCard() const;
  [[nodiscard]] std::vector<CardController*> NextUsefulTaps() const override {
    CardController* c = NextUsefulCard();
    return c ? std::vector<CardController*>{c} : std::vector<CardController*>{};
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void TestWin() override;
  void SettleAfterFireworks() override;
  engine::Routine BombTableCard(CardController* card) override;
  void SweepToStock(CardController& card) override;
  void SettleAfterLuckySweep() override;
  void ReplayRecord() override;

 private:
  void StartLevel();
  engine::Routine AddPreBoostersCoroutine(bool isUserJoker, bool isUserAdd3, int turnOverCount);
  engine::Routine DoFinishAnimation();
  void LandDraw(CardController& card) override;
  void Refuse(CardController& card);
  // The floating score over a card's place, from the template "ImageNumber"; the coroutine shows it later.
  static constexpr const char* kScoreTemplate = "ImageNumber";
  void AddScoreAnimation(engine::Vec2 at, int score);
  engine::Routine AddScoreAnimationCoroutine(engine::Vec2 at, int score, float delay);

  bool started_ = false;
};

}  // namespace fh::game
