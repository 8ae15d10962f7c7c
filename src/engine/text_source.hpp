// What a node that shows text tells the driver and the content checks: its text and whether it fits.
#pragma once
#include <string>

namespace fh::engine {

class TextSource {
 public:
  virtual ~TextSource() = default;
  [[nodiscard]] virtual std::string VisibleText() const = 0;
  [[nodiscard]] virtual bool TextFits() const = 0;  // within its box at no less than the smallest size
  [[nodiscard]] virtual bool TextHasAllGlyphs() const = 0;
};

}  // namespace fh::engine
