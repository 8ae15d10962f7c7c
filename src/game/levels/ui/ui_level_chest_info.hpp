// What the level chest needs: "Reach level N to open", N the next tenth level above the current one.
#pragma once
#include "engine/label.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UILevelChestInfo : public UIBasePanel {
 public:
  UILevelChestInfo() : UIBasePanel("UILevelChestInfo") {}
  engine::Handle<engine::Label> textContent;

  void OnEnter() override;
  void OnBind() override;
};

}  // namespace fh::game
