#include "engine/input_field.hpp"

#include <cmath>

#include "engine/stage.hpp"
#include "engine/utf8.hpp"

namespace fh::engine {
namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr char kCaret[] = "|";

// The text cut after `limit` characters; no cut for a limit of 0.
std::string CutTo(std::string_view s, std::size_t limit) {
  return limit == 0 ? std::string(s) : FirstCharacters(s, limit);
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
  refused_ = false;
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
    const auto& lookup = Label::TextLookup();
    label.SetText(placeholderId && lookup ? lookup(*placeholderId) : placeholder);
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
  const std::string joined = text_ + typed;
  // Marks that arrive after a letter the limit turned away belong to that letter, not to the last one kept.
  if (refused_ && CountCharacters(joined) == CountCharacters(text_)) return;
  const std::string next = CutTo(joined, maxLength);
  refused_ = next.size() < joined.size();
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
  text_ = WithoutLastCharacter(text_);
  refused_ = false;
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
