// The offline-earnings panel: what the plots made while the farm was not shown, the time away and a tool
// bonus of one pick (and shovel) per hour away, at most five. A video doubles both; collecting sends the amount
// as ten coins into the farm cash counter, each paying a tenth of the amount as shown.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "game/core/big_num.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIIdleSeeds : public UIPanelSingleton<UIIdleSeeds> {
 public:
  static constexpr int kHour = 3600;
  static constexpr int kMaxBonusFrom = 21600;
  static constexpr int kMaxBonus = 5;
  static constexpr int kCoins = 10;

  static inline BigNum idleSeeds;
  static inline int totolSeconds = 0;

  UIIdleSeeds() : UIPanelSingleton("UIIdleSeeds") {}

  int rewardShovleAndSickleCount = 0;
  BigNum goldAddTimes;
  int goldGoCount = 5;
  float interval = 0.2f;
  bool doubled = false;  // the video doubles once per opening

  [[nodiscard]] static int ToolBonus(int seconds);

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonVideoTaped();
  void OnButtonCollectSeedsTaped();
  void VideoFinished();

 protected:
  void Update(float dt) override;

 private:
  engine::Routine ShowGold();
  engine::Routine ClosePanel();
  static engine::Routine AddGold(engine::Handle<engine::Node> coin, int k, float interval, BigNum amount);
  engine::Handle<engine::Label> textIdleSeeds, textLeaveTime, textShovelCount, textSickleCount;
  engine::Handle<engine::Button> buttonVideo, buttonAwesome, buttonCollect;
  engine::Handle<engine::Node> objPlus, objVerticalShovelAndSickle, objCoin, startPos;
};

}  // namespace fh::game
