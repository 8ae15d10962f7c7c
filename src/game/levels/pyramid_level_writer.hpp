// The inverse of the tri-peaks reader: the readable text of a level file from a parsed level. Every value that a
// later file would otherwise inherit is written out, so each file stands on its own.
#pragma once
#include <string>

#include "game/levels/pyramid_level.hpp"

namespace fh::game {

struct PyramidWriteOptions {
  int level = 0;        // the panda charges are written only where they differ from this level's defaults
  std::string comment;  // one line above the root element; none when empty
};

// A text that reads back, on top of any level before it, as the same level (its fixed deals included).
[[nodiscard]] std::string WritePyramidLevel(const PyramidLevel& level, const PyramidWriteOptions& options);

}  // namespace fh::game
