// The level-up panel: the rank the player had, then, as the panel settles, the new rank with the newest avatar
// picture and frame it unlocks; it announces the next rank that brings a frame. Claim fills the lives and
// gives one sickle.
#pragma once
#include <functional>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UILevelUP : public UIPanelSingleton<UILevelUP> {
 public:
  static constexpr float kLevelChangeAt = 0.6f;  // after the pop-in
  static constexpr float kFillSeconds = 1.1f;
  static constexpr int kTextNewFrameAt = 84;

  UILevelUP() : UIPanelSingleton("UILevelUp") {}

  engine::Handle<engine::Label> textLevel;
  engine::Handle<engine::Sprite> imageFill;
  engine::Handle<engine::Node> objNewFrame;
  engine::Handle<engine::Label> textNextNewFrameLevel;
  engine::Handle<AvatarBadge> imageAvatar;  // the frame and the avatar picture

  void OnEnter() override;
  void OnExit() override;
  void OnCloseAnimationFinshied() override;
  void LevelChange();
  void OnButtonClaimTaped();
  [[nodiscard]] int ShownAvatar() const { return avatar_; }
  [[nodiscard]] int ShownFrame() const { return frame_; }

  void OnBind() override;

 private:
  engine::TimerId change_;
  engine::TweenId fill_;
  int avatar_ = 0;
  int frame_ = 0;
  bool claimed_ = false;
};

}  // namespace fh::game
