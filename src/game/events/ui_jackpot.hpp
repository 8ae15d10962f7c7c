// The jackpot panel: the pinball field with the drop button (free while free drops are held, else 35 gems),
// the player's gems with the way to the store, the like button with its bar towards a free drop every five
// likes, and the made-up previous winner. The lasting state is the model's (jackpot_modle); the field's parts
// are pinball_field's.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "game/events/pinball_field.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIJackpot : public UIPanelSingleton<UIJackpot> {
 public:
  static constexpr float kDropDelay = 1.0f;
  static constexpr float kRewardDelay = 2.0f;
  static constexpr int kUserIcons = 30;

  UIJackpot() : UIPanelSingleton("UIJackpot") {}

  engine::Handle<UIPinball> uIPinball;
  std::vector<engine::Handle<Bonus>> Bonuses;
  std::vector<engine::Handle<UIIconball>> uIIconballs;
  engine::Handle<engine::Button> dropButton, goldButtonImg, exitButtonImg, goodBtn;
  engine::Handle<engine::Sprite> cropBtn, slider;
  engine::Handle<engine::Node> crop, free, box, triangle;
  engine::Handle<engine::Label> freeCount, dropCount, goldCount, winnerName, time;
  engine::Handle<AvatarBadge> winnerIcon;
  engine::Handle<engine::Node> collisionEffect, collisionEffect1;

  void OnBind() override;
  void OnEnter() override;
  void ButtonDrop();
  void PlayJackpot();
  void EndJacpot();
  void ButtonGood();
  void ShowSlider();
  void ShowWinnerInformation();
  void BtnCropState();
  void ShowGemsText();
  void ballInit();
  void OnExitButton();
  void ButtonEnterGemsShop();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayGame();
  engine::Routine UseBonus(BonusType kind);
  void ChooseWinner(bool withTime);
  static void Grey(const engine::Handle<engine::Button>& button, bool grey);
  Action<>::Subscription gems_, freeTimes_;
  engine::TweenId gemsTween_, sliderTween_;
  float sliderFill_ = 0.0f;
};

}  // namespace fh::game
