// The daily-win panels: the sticker card with six places (a due sticker is stuck on when it opens, a full card
// is claimed for the reward box), the short announcement after a level that earned a sticker, and the reward
// box that reveals the card's four rewards and pays them on Claim.
#pragma once
#include <array>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "game/events/reward_card.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIDailyWin : public UIPanelSingleton<UIDailyWin> {
 public:
  static constexpr int kTextFull = 223, kTextHint = 201;
  static inline bool isGetDailyWin = false;  // set by the opener: this opening may stick a due sticker on

  UIDailyWin() : UIPanelSingleton("UIDailyWin") {}
  void OnBind() override;
  void OnEnter() override;
  // The reward box above it has closed: the card shows what is left to do.
  void OnResume() override;
  void OnCloseAnimationFinshied() override;
  void ShowPanelState();
  void AddDailyWinCount();
  void ButtonClaim();

 private:
  void ShowControls();
  std::array<engine::Handle<engine::Node>, 6> DailyWinCounts, starParticle;
  std::array<engine::Handle<engine::Node>, 2> DailyButtons;
  engine::Handle<engine::Label> tipText;
};

class UIDailyWinEnd : public UIBasePanel {
 public:
  UIDailyWinEnd() : UIBasePanel("UIDailyWinEnd") {}
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
};

class UIRewardsOpen : public UIPanelSingleton<UIRewardsOpen> {
 public:
  static inline UIPanelType panelType = UIPanelType::UIDailyWin;

  UIRewardsOpen() : UIPanelSingleton("UIRewardsOpen") {}
  void OnBind() override;
  void OnEnter() override;
  void ClosePanel();
  // Where card i of n settles.
  [[nodiscard]] static engine::Vec2 CardSpot(int i, int n);

  std::vector<GameItem> items;
  std::vector<int> itemsCount, itemsUnlimitedSeconds;

 private:
  engine::Routine Reveal();
  std::vector<engine::Handle<Rewards>> rewardItems;
  engine::Handle<engine::Sprite> rewardsBox;
  engine::Handle<engine::Node> claimBtn, cards_, burst_;
  bool claimed_ = false;
};

}  // namespace fh::game
