// The avatar picker: the player's picture and frame on two tabs. Avatar i unlocks at player level i, frame i
// once (level + 1) / 5 reaches i; a choice is stored the moment its item is tapped.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIAvatar : public UIBasePanel {
 public:
  UIAvatar() : UIBasePanel("UIAvatar") {}

  engine::Handle<engine::Node> objAvatarContent, objFrameContent;
  std::vector<engine::Handle<engine::Node>> objAvatarTaps, objFrameTaps;  // element 1: the selected look
  std::vector<engine::Handle<engine::Node>> objAvatarItemSelects, objFrameItemSelects;
  std::vector<engine::Handle<engine::Node>> imageAvatarItems, imageFrameItems;  // the items' badges
  std::vector<engine::Handle<engine::Button>> buttonAvatarItems, buttonFrameItems;
  int tapIndex = 0;  // 0 avatars, 1 frames

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonAvatarTaped();
  void OnButtonFrameTaped();
  void OnButtonAvatarItemTaped(int index);
  void OnButtonFrameItemTaped(int index);
  void OnButtonUseTaped();

 private:
  engine::Handle<engine::Node> preview_;
};

}  // namespace fh::game
