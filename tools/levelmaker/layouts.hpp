// The library of designed table layouts that the level maker draws its levels from, read from a plain text file
// of drawings (see layouts.txt for the form).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/pyramid_level.hpp"

namespace fh::levelmaker {

struct Layout {
  std::string name, title, tags;
  std::vector<std::vector<std::string>> layers;  // each layer's rows as drawn: '.' empty, 'o' card, 'g' gold, 'j' joker
  std::string file;                              // the file it is drawn in
  int line = 0;                                  // where it starts in the file
  // A guided level's own settings; guided layouts are not drawn for the other levels.
  int guidedLevel = 0;
  int stock = 0, jokers = 0, guideSteps = 0;
  std::string deal;  // the fixed deal as the level file writes it
  std::array<int, 3> scores{1000, 1600, 2600};

  [[nodiscard]] int Cards() const;
  [[nodiscard]] int Rows() const;
  [[nodiscard]] int Columns() const;
};

// The layouts of a library file, or nothing with the fault in `error` (file and line).
[[nodiscard]] std::optional<std::vector<Layout>> ReadLayouts(const std::string& path, std::string& error);

// The guided levels' layouts, then the library's: every guided layout names its level, and no other does.
[[nodiscard]] std::optional<std::vector<Layout>> ReadGuidedAndLibrary(const std::string& guidedPath,
                                                                      const std::string& libraryPath,
                                                                      std::string& error);

// The library as the maker reads it from the source tree: tools/levelmaker/guided.txt and layouts.txt.
[[nodiscard]] std::optional<std::vector<Layout>> ReadSourceLibrary(const std::string& levelmakerDir,
                                                                   std::string& error);

// The level grid of a layout: every card a plain card (gold and joker where drawn), cropped and scaled as the
// reader does; the other values are the reader's defaults.
[[nodiscard]] game::PyramidLevel GridOf(const Layout& layout, int level);

}  // namespace fh::levelmaker
