// The broken heart that shows when a level is given up or quit: the heart cracks, its halves fall apart, a
// "-1" floats up, and the panel goes by itself.
#pragma once
#include "engine/handle.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIBreakHeart : public UIBasePanel {
 public:
  static constexpr float kShowSeconds = 1.6f;
  static constexpr float kBreakSoundSeconds = 1.39f;

  UIBreakHeart() : UIBasePanel("UIBreakHeart") {}

  void OnBind() override;
  void OnEnter() override;
  // The pop of the heart as it goes.
  void PlayeBreakSound();

 private:
  engine::Handle<engine::Node> left_;
  engine::Handle<engine::Node> right_;
  engine::Handle<engine::Node> minus_;
};

}  // namespace fh::game
