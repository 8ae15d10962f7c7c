#include "game/ui/ui_tips.hpp"

#include "game/ui/ui_sound.hpp"

namespace fh::game {

void UIMessagePanel::OnBind() {
  UIBasePanel::OnBind();
  auto& label = Bind<engine::Label>("Frame/Content/Text");
  textContent_ = label.HandleAs<engine::Label>();
  templateText_ = label.Text();
}

void UIMessagePanel::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  if (const char* clip = Sound()) PlayUiEffect(clip);
  if (Lifetime() > 0.0f) CloseAfter(Lifetime());
}

void UIMessagePanel::RefreshContent() {
  // A message left empty shows the template's own line rather than an empty plaque.
  if (auto* label = textContent_.Get()) label->SetText(Message().empty() ? templateText_ : Message());
}

void OnlyOneGuide::Show() {
  if (count > 0) return;
  SetActive(true);
  count = 1;
  holding_ = true;
}

void OnlyOneGuide::Hide() {
  if (!ActiveSelf()) return;
  count = 0;
  holding_ = false;
  SetActive(false);
}

void OnlyOneGuide::OnDestroy() {
  if (holding_) count = 0;
}

}  // namespace fh::game
