/*
 * Fills the panel from the static type, title and content at each opening, then plays the sound,
 * starts the closing timer and restarts the particle. The template's own texts, saved in OnBind,
 * stand in for empty ones.
 */
#include "game/ui/ui_successful.hpp"

#include "game/ui/ui_sound.hpp"

namespace fh::game {

void UISuccessful::OnBind() {
  UIBasePanel::OnBind();
  auto& titleLabel = Bind<engine::Label>("Frame/Title/Label");
  textTitel_ = titleLabel.HandleAs<engine::Label>();
  // Read before the first RefreshContent overwrites the label.
  defaultTitle_ = titleLabel.Text();
  auto& bottom = Bind<engine::Label>("Frame/Content/Text");
  textBottom_ = bottom.HandleAs<engine::Label>();
  defaultContent_ = bottom.Text();
  // Filled in the order of the names, which is the enum's order, so a type's value is its
  // picture's index: Lives is 4, the fifth.
  ojbContents_.clear();
  for (std::string_view name : kSuccessfullTypeNames)
    ojbContents_.push_back(Bind<engine::Node>("Frame/Content/Pictures/" + std::string(name)).GetHandle());
  objEnterParticle_ = Bind<engine::Node>("Frame/Content/EnterParticle").GetHandle();
}

void UISuccessful::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  PlayUiEffect("successful");
  CloseAfter(kShowSeconds);
  if (engine::Node* particle = objEnterParticle_.Get()) {
    // Still active from the last opening, so it is switched off first to make the activation a
    // real change.
    particle->SetActive(false);
    particle->SetActive(true);
  }
}

void UISuccessful::RefreshContent() {
  // An opener without a title (or line) of its own gets the template's rather than an empty ribbon.
  if (auto* t = textTitel_.Get()) t->SetText(title.empty() ? defaultTitle_ : title);
  if (auto* t = textBottom_.Get()) t->SetText(content.empty() ? defaultContent_ : content);
  ShowContent(static_cast<int>(type));
}

void UISuccessful::ShowContent(int index) {
  for (std::size_t i = 0; i < ojbContents_.size(); ++i)
    if (engine::Node* picture = ojbContents_[i].Get()) picture->SetActive(static_cast<int>(i) == index);
}

}  // namespace fh::game
