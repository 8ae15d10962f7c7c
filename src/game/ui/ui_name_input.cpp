/*
 * Hands the field's text to ApplyNameInput when editing ends, and on closing runs the pop-up check
 * if shouldCheckPopUp was set.
 */
#include "game/ui/ui_name_input.hpp"

#include "game/levels/user_level_model.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {

void UINameInput::OnBind() {
  UIBasePanel::OnBind();
  auto& field = Bind<NameField>("Frame/Content/Field");
  field.onEndEdit.Add([this](const std::string&) { OnInputEnd(); });
  inputField = field.HandleAs<NameField>();
}

void UINameInput::OnEnter() {
  UIBasePanel::OnEnter();
  if (auto* field = inputField.Get()) field->SetText({});
}

void UINameInput::OnInputEnd() {
  if (auto* field = inputField.Get()) ApplyNameInput(field->Text());
}

void UINameInput::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // Cleared before the call, so a request raised while the check runs is kept for the next close.
  shouldCheckPopUp = false;
  wiring::CheckFinishPopUp();
}

}  // namespace fh::game
