// A one-line text field: a tap gives it the keyboard focus; typed text is added up to a limit of characters
// (as a reader counts them: a letter with its combining marks is one), backspace takes the last character off, enter
// submits and lets the focus go. Shows a placeholder while empty.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/action.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/text_input.hpp"

namespace fh::engine {

class Stage;

class InputField : public Sprite, public TextInputTarget {
 public:
  explicit InputField(std::string name = {}, std::string art = "art/input_field.svg");

  std::string placeholder;
  std::optional<int> placeholderId;  // a text id that the placeholder follows, in the current language
  std::size_t maxLength = 16;        // characters (grapheme clusters), 0 for no limit
  float padding = 28.0f;             // between the frame and the text, each side
  platform::TextStyle textStyle;
  std::uint32_t placeholderColour = 0x993B2A1C;

  void SetText(std::string text);  // cut to the limit; raises no change
  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] bool Focused() const { return focused_; }
  [[nodiscard]] Label& TextLabel() const { return *label_.Get(); }

  Action<const std::string&> onChanged;
  Action<const std::string&> onSubmit;

  void OnTextInput(std::string_view utf8) override;
  void OnTextKey(TextKey key) override;
  void OnFocusChanged(bool focused) override;

 protected:
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent&) override {}
  void Awake() override { Refresh(); }
  void Update(float dt) override;

 private:
  void Refresh();

  std::string text_;
  bool focused_ = false;
  bool refused_ = false;  // the last input was cut at the limit
  float blink_ = 0.0f;
  bool caretShown_ = false;
  Handle<Label> label_;
  Stage* stage_ = nullptr;  // the stage that gave the focus, to hand it back on enter
};

}  // namespace fh::engine
