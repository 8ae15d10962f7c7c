// The confirmation shown when the player leaves a level from the settings panel. Confirming costs a life and
// ends the level as lost, like giving up in the out-of-cards offer, through which it goes when that is open;
// closing it returns to the level.
#pragma once
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIQuitLevel : public UIBasePanel {
 public:
  UIQuitLevel() : UIBasePanel("UIQuitLevel") {}

  void OnButtonOkTaped();
  void OnClosePanel() { OnCloseButtonTaped(); }
  static void DelayJump();

  void OnBind() override;
};

}  // namespace fh::game
