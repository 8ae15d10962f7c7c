// The three prize-wheel panels. They turn the same wheel the same way (WheelSpin) and differ in price, in
// when a spin is allowed and in prizes: the daily booster wheel (one free spin a day), the win-moves wheel of
// the out-of-cards offer (a free spin every two days, else 70 gems; three segments let the level play on) and
// the lucky wheel (35 gems a spin), with the bonus panel that leads to it.
//
// Whether a spin is free, priced or not allowed is asked of the model at the tap, never read from the look of
// the button. While the wheel turns every button of the panel stays locked, and the result of a spin is paid
// once, when the wheel stops on the segment it pays.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "game/economy/booster_model.hpp"
#include "game/events/wheel_spin.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_successful.hpp"

namespace fh::game {

class UIPrizeWheel : public UIBasePanel {
 public:
  static constexpr float kRefreshDelay = 2.0f;
  using UIBasePanel::UIBasePanel;

  engine::Handle<engine::Node> rectTransformWheel;
  engine::Handle<engine::Button> buttonSpin;
  engine::Handle<engine::Button> buttonClose;

  void OnBind() override;
  void OnEnter() override;
  void OnExit() override;
  virtual void OnButtonSpinTaped() = 0;

  [[nodiscard]] const WheelSpin& Spin() const { return spin_; }
  [[nodiscard]] bool Turning() const { return spin_.Turning(); }
  // The segment the pointer shows now.
  [[nodiscard]] int SegmentShown() const;

 protected:
  void Update(float dt) override;
  // Starts the turn towards `rewardId`, after the wheel's own price step.
  void StartSpin(int rewardId);
  // Runs once the wheel has stopped, with the segment it stopped on.
  virtual void OnResult(int rewardId) = 0;
  void SetButtonsLocked(bool locked);
  void SetSpinLook(bool pressed);
  // RefreshContent kRefreshDelay seconds from now; a new spin cancels it.
  void RefreshLater();
  // The reward panel: "Congratulations", the picture, and "You have got <amount> <item>".
  static void ShowReward(UISuccessfullType picture, int amount, int itemText);
  static void GrantBooster(BoosterType type, int amount);

  WheelSpin spin_;
  engine::TimerId refresh_;
  engine::TweenId spinLook_;
};

class UIDailyBoosterWheel : public UIPrizeWheel {
 public:
  UIDailyBoosterWheel() : UIPrizeWheel("UIDailyBoosterWheel") {}
  engine::Handle<engine::Node> objComeBackLater;
  engine::Handle<engine::Label> textComeBackTime;
  std::array<BoosterType, 7> rewardItems = {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker,
                                            BoosterType::Wild,     BoosterType::Fireworks, BoosterType::Undo,
                                            BoosterType::Add5Cards};
  void OnBind() override;
  void RefreshContent() override;
  void OnButtonSpinTaped() override;

 protected:
  void OnResult(int rewardId) override;
};

class UIWinMovesWheel : public UIPrizeWheel {
 public:
  static constexpr int kPlayOnCards = 5;
  UIWinMovesWheel() : UIPrizeWheel("UIWinMovesWheel") {}
  engine::Handle<engine::Node> objPlayOn;
  engine::Handle<engine::Node> objSpinFree;
  engine::Handle<engine::Node> objSpinGems;

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonSpinTaped() override;
  void OnButtonPlayOnTaped();
  void OnCloseAnimationFinshied() override;
  // A play-on won and not yet used on the board it was won on.
  [[nodiscard]] bool PlayOnPending() const;

 protected:
  void OnResult(int rewardId) override;

 private:
  engine::Handle<engine::Node> playOnBoard_;  // the board the pending play-on belongs to
};

class UILuckyWheel : public UIPrizeWheel {
 public:
  static constexpr int kSpinPrice = 35;
  UILuckyWheel() : UIPrizeWheel("UILuckyWheel") {}
  std::array<UISuccessfullType, 7> rewardItems = {
      UISuccessfullType::Wild, UISuccessfullType::Gems, UISuccessfullType::Lives, UISuccessfullType::JackpotFreeCount,
      UISuccessfullType::Gems, UISuccessfullType::Undo, UISuccessfullType::Lives};
  void RefreshContent() override;
  void OnButtonSpinTaped() override;
  // Segment 0 is drawn again from 0 to 2: its odds are 1/21, segments 1 and 2 4/21, the others 3/21.
  static int DrawSegment();

 protected:
  void OnResult(int rewardId) override;
};

class UIBonus : public UIBasePanel {
 public:
  UIBonus() : UIBasePanel("UIBonus") {}
  void OnBind() override;
  void OnButtonLuckyWheelTaped();
};

}  // namespace fh::game
