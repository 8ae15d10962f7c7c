// Asks the player's name once, in the post-level pop-up chain. A name is stored when editing ends and the
// panel stays open; closing it carries the chain on when the chain opened it.
#pragma once
#include "engine/handle.hpp"
#include "game/ui/name_field.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UINameInput : public UIBasePanel {
 public:
  UINameInput() : UIBasePanel("UINameInput") {}

  engine::Handle<NameField> inputField;

  void OnBind() override;
  void OnEnter() override;
  void OnInputEnd();
  void OnCloseAnimationFinshied() override;
};

}  // namespace fh::game
