// The out-of-cards offer: when the board can make no move it offers five more stock cards for gems (the price
// rising with each purchase in the level), three for a rewarded video (twice a level, fifteen times a day), a
// spin of the win-moves wheel, or giving up, which takes a second tap, costs a life and ends the level.
//
// The panel leaves the screen undimmed, and its give-up button shows only after a three-second countdown.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

enum class DoubleCheckType { LoseALife = 0, LeftFewCards = 1, LeftFewGoldCards = 2 };

class UIAddMoves : public UIPanelSingleton<UIAddMoves> {
 public:
  static constexpr int addMovePrice = 90;
  static constexpr int addMoveIncreasePrcie = 30;
  static constexpr int kCardsBought = 5;
  static constexpr int kCardsByVideo = 3;
  static constexpr int kVideosPerDay = 15;
  static constexpr int kVideosPerLevel = 2;
  static constexpr float kCountDownSeconds = 3.0f;
  static constexpr float kFailedEndDelay = 1.9f;

  static inline DoubleCheckType doubleCheckType = DoubleCheckType::LoseALife;
  static inline int leftCards = 0;
  static inline int levelVideoAddCardsTimes = 0;
  static inline int priceIndex = 0;

  // "add_moves_price_index": purchases so far in this level.
  [[nodiscard]] static int PriceIndex();
  static void SetPriceIndex(int value);
  [[nodiscard]] static int Price() { return addMovePrice + addMoveIncreasePrcie * PriceIndex(); }
  // Today's videos by the device date ("add_by_video" + year + day of the year).
  [[nodiscard]] static int TodayVideoTimes();
  static void AddTodayVideoTimes();
  [[nodiscard]] static bool VideoOfferAvailable();

  UIAddMoves() : UIPanelSingleton("UIAddMoves") {}

  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;

  void OnButtonAddMovesTaped();
  void OnButtonWatchTaped();
  void OnButtonWinCardsTaped();
  void OnButtonEndGameTaped();
  // The video's reward: three cards to the board in play, then the offer closes. Without a live board
  // nothing is added and the stale offer just closes.
  void Add3CardsAndClose();
  // The failed end: the end panel in its failed state and the loss command.
  static void DelayJump();

  [[nodiscard]] bool ConfirmationShowing() const { return objDoubleCheck_ && objDoubleCheck_->ActiveSelf(); }
  [[nodiscard]] bool CountdownShowing() const { return objCountDown_ && objCountDown_->ActiveSelf(); }

  void OnBind() override;

 private:
  void EndCountDown();

  engine::Handle<engine::Node> objCountDown_;
  engine::Handle<engine::Sprite> imageFill_;
  engine::Handle<engine::Label> textCountDown_;
  engine::Handle<engine::Node> objEndGame_;
  engine::Handle<engine::Node> objEndGameSmall_;
  engine::Handle<engine::Node> objAddByVideo_;
  engine::Handle<engine::Label> textAddMovePrice_;
  engine::Handle<engine::Node> objDoubleCheck_;
  engine::Handle<engine::Node> textLoseALife_;
  engine::Handle<engine::Node> textClose_;
  engine::Handle<engine::Label> textClear_;
  engine::Handle<engine::Label> textNextFreeSpin_;
  engine::Handle<engine::Button> buttonWinMoves_;
  float wheelX_ = 0.0f;  // the wheel's place beside the video offer; alone, it stands in the middle
  Action<>::Subscription wheelChanged_;
  int index_ = 0;
  engine::TimerId countDown_;
  engine::TweenId fill_;
};

// Both give-up paths end alike: a life is taken, the broken heart shows and, 1.9 s later, the failed end
// panel opens with the loss command.
void GiveUpLevel();

}  // namespace fh::game
