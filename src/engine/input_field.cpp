#include "engine/input_field.hpp"

#include <cmath>

#include "engine/stage.hpp"

namespace fh::engine {
namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr char kCaret[] = "|";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CountCodePoints(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The text cut after `limit` code points.
std::string CutTo(std::string_view s, std::size_t limit) {
  if (limit == 0) return std::string(s);
  std::size_t n = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i])) && n++ == limit) break;
  }
  return std::string(s.substr(0, i));
}

}  // namespace

InputField::InputField(std::string name, std::string art) : Sprite(std::move(name), std::move(art)) {
  interactive = true;
  textStyle.size = 30.0f;
  textStyle.colour = 0xFF3B2A1C;
  textStyle.align = platform::TextAlign::Start;
  textStyle.wrap = false;
  label_ = AddChild<Label>("Text").HandleAs<Label>();
}

void InputField::SetText(std::string text) {
  text_ = CutTo(text, maxLength);
  Refresh();
}

void InputField::Refresh() {
  Label& label = *label_;
  const Rect box = LocalBox();
  label.position = {box.x + box.w / 2, box.y + box.h / 2};
  label.size = {std::max(0.0f, box.w - 2 * padding), std::max(0.0f, box.h - padding)};
  label.style = textStyle;
  if (text_.empty() && !focused_) {
    label.style.colour = placeholderColour;
    label.SetText(placeholder);
    return;
  }
  label.SetText(caretShown_ ? text_ + kCaret : text_);
}

void InputField::OnPointerUp(const PointerEvent& e) {
  if (!e.inside || !e.stage) return;
  stage_ = e.stage;
  e.stage->SetFocus(this);
}

void InputField::OnFocusChanged(bool focused) {
  focused_ = focused;
  blink_ = 0.0f;
  caretShown_ = focused;
  Refresh();
}

void InputField::OnTextInput(std::string_view utf8) {
  std::string typed;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed.push_back(c);  // no control characters
  if (typed.empty()) return;
  if (maxLength != 0 && CountCodePoints(text_) >= maxLength) return;
  const std::string next = CutTo(text_ + typed, maxLength);
  if (next == text_) return;
  text_ = next;
  Refresh();
  onChanged.Raise(text_);
}

void InputField::OnTextKey(TextKey key) {
  if (key == TextKey::Enter) {
    onSubmit.Raise(text_);
    if (stage_ && stage_->Focus() == this) stage_->SetFocus(nullptr);
    return;
  }
  if (text_.empty()) return;
  std::size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.erase(end);
  Refresh();
  onChanged.Raise(text_);
}

// Every frame, so a placeholder, style or size set from code shows without a call.
void InputField::Update(float dt) {
  if (focused_) {
    blink_ = std::fmod(blink_ + dt, kBlinkPeriod);
    caretShown_ = blink_ < kBlinkPeriod / 2;
  }
  Refresh();
}

}  // namespace fh::engine
