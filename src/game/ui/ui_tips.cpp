#include "game/ui/ui_tips.hpp"

#include <algorithm>

#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

void UIMessagePanel::OnBind() {
  UIBasePanel::OnBind();
  auto& label = Bind<engine::Label>("Frame/Content/Text");
  textContent_ = label.HandleAs<engine::Label>();
  templateText_ = label.Text();
  if (const engine::Node* frame = Find("Frame")) {
    fullWidth_ = frame->size.x;
    textMargin_ = frame->size.x - label.size.x;
  }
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
  if (FitsMessage()) FitPlaque();
}

void UIMessagePanel::FitPlaque() {
  engine::Label* label = textContent_.Get();
  engine::Node* frame = Find("Frame");
  if (!label || !frame || fullWidth_ <= 0.0f) return;
  constexpr float kNarrowest = 360.0f;
  constexpr float kRoom = 48.0f;  // cream on either side of the words, together
  // Measured in the widest box first: the width the words take on their lines there.
  const float was = frame->size.x;
  label->size.x = fullWidth_ - textMargin_;
  const float width = std::clamp(label->Metrics().width + kRoom + textMargin_, kNarrowest, fullWidth_);
  // The frame's parts were fitted to its box when it was built, all of them centred across it.
  const float change = width - was;
  frame->size.x = width;
  for (const char* part : {"Body", "Wood", "Content"})
    if (engine::Node* n = frame->Find(part)) n->size.x += change;
  label->size.x = width - textMargin_;
}

void OnlyOneGuide::Show() {
  if (count > 0 || givingWay_ > 0) return;
  SetActive(true);
  count = 1;
  holding_ = true;
  shown_ = HandleAs<OnlyOneGuide>();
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

OnlyOneGuide::GiveWay::GiveWay() {
  ++givingWay_;
  if (OnlyOneGuide* pointer = shown_.Get(); pointer && pointer->holding_) pointer->Hide();
}

OnlyOneGuide::GiveWay::~GiveWay() { --givingWay_; }

void ShowTip(std::string text) {
  UITips::contentString = std::move(text);
  UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

}  // namespace fh::game
