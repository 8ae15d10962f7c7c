// How many levels each layout of the library serves, found from the levels' own tables: every layout must serve
// between kFewestUses and kMostUses levels, and each guided level comes from its own guided layout. The maker
// and the content check share it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "layouts.hpp"

namespace fh::levelmaker {

inline constexpr int kFewestUses = 3;
inline constexpr int kMostUses = 12;

// The table's shape: its grid size and the places that hold a card, whatever the cards are.
[[nodiscard]] std::string ShapeOf(const game::PyramidLevel& level);

struct NumberedLevel {
  int number = 0;
  game::PyramidLevel level;
};

struct LayoutUse {
  std::vector<int> uses;                           // per layout of the library, the levels drawn from it
  std::vector<std::pair<int, std::string>> wrong;  // level and fault: no layout, or not its own guided one
};
[[nodiscard]] LayoutUse CountLayoutUse(const std::vector<Layout>& layouts, const std::vector<NumberedLevel>& levels);

// Each fault names the layout or the level.
[[nodiscard]] std::vector<std::string> LayoutUseFaults(const std::vector<Layout>& layouts,
                                                       const std::vector<NumberedLevel>& levels);

}  // namespace fh::levelmaker
