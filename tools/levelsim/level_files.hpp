// The committed tri-peaks level files, read as the game reads them one after another.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/levels/pyramid_level.hpp"

namespace fh::levelsim {

struct LevelFile {
  int level = 0;
  game::PyramidLevel parsed;
};

// The readable level files of the source tree.
[[nodiscard]] std::string DefaultLevelDir();

// Reads "LevelNNN.xml" for levels 1 to `last` from `dir`, each on top of the one before (values a file leaves
// out are inherited), and returns those from `first` on that exist. The fixed deals' open ranks are drawn from
// the installed random source. `errors` gets one line per file that cannot be read.
[[nodiscard]] std::vector<LevelFile> ReadLevelFiles(const std::string& dir, int first, int last,
                                                    std::vector<std::string>& errors);

}  // namespace fh::levelsim
