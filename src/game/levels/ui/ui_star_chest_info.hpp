// What the star chest needs: its fixed text, "Collect 20 stars from levels to open!", and the stars so far.
#pragma once
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIStarChestInfo : public UIBasePanel {
 public:
  UIStarChestInfo() : UIBasePanel("UIStarChestInfo") {}
  engine::Handle<engine::Label> textContent;

  void OnEnter() override;
  void OnBind() override;

 private:
  engine::Handle<engine::Label> count_;
  engine::Handle<engine::Sprite> fill_;
};

}  // namespace fh::game
