// The player's name as the settings panel and the name panel take it: a text field that reports the end of
// editing (enter, or the focus going elsewhere), and the one rule for what becomes the stored name.
#pragma once
#include <string>
#include <string_view>

#include "engine/action.hpp"
#include "engine/input_field.hpp"

namespace fh::game {

inline constexpr std::size_t kNameMaxCharacters = 18;

// The typed text cut to its first 18 characters as a reader counts them (a letter keeps its combining marks and
// vowel signs, an emoji its modifiers and joined parts, so no character is ever split). An empty text
// leaves the name as it is and returns false; otherwise the result becomes the player's name.
bool ApplyNameInput(std::string_view typed);

class NameField : public engine::InputField {
 public:
  explicit NameField(std::string name = {}) : InputField(std::move(name)) {}

  // Raised with the text when editing ends.
  engine::Action<const std::string&> onEndEdit;

  void OnFocusChanged(bool focused) override;
};

}  // namespace fh::game
