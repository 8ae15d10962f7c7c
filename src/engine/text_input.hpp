// What a node implements to take typed text while it has the stage's keyboard focus.
#pragma once
#include <string_view>

namespace fh::engine {

enum class TextKey { Backspace, Enter };

class TextInputTarget {
 public:
  virtual ~TextInputTarget() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnTextKey(TextKey key) = 0;
  virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace fh::engine
