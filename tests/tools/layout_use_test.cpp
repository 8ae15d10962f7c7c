// The layouts' use counts that the level maker keeps and the content check holds the committed levels to: each
// layout serves 3 to 12 levels, each guided level comes from its own guided layout and every other from the library.
#include <gtest/gtest.h>

#include "layout_use.hpp"

namespace fh::levelmaker {
namespace {

Layout Drawn(const std::string& name, std::vector<std::string> rows, int guidedLevel = 0) {
  Layout l;
  l.name = name;
  l.layers = {std::move(rows)};
  l.guidedLevel = guidedLevel;
  l.stock = 4;
  return l;
}

TEST(LayoutUse, EveryLayoutServesItsShareAndEveryLevelComesFromTheLibrary) {
  const std::vector<Layout> library = {
      Drawn("first", {"o.o"}, 1),    Drawn("row", {"o.o.o"}),         Drawn("far", {"o...o"}),
      Drawn("far_again", {"o...o"}), Drawn("tower", {"o", ".", "o"}),
  };
  std::vector<NumberedLevel> levels;
  auto add = [&](int number, const Layout& l) { levels.push_back({number, GridOf(l, number)}); };
  add(1, library[0]);
  for (int n = 2; n <= 14; ++n) add(n, library[1]);   // thirteen: one too many
  for (int n = 15; n <= 17; ++n) add(n, library[2]);  // three: enough
  add(18, library[4]);                                // one: too few
  add(19, library[0]);                                // the first level's own table
  add(20, Drawn("stranger", {"o.o.o.o"}, 0));         // drawn from no layout
  std::vector<std::string> expected = {
      "level 19 is drawn from no layout of the library",
      "level 20 is drawn from no layout of the library",
      "the layout \"row\" serves 13 levels, where each serves 3 to 12",
      "the layouts \"far\" and \"far_again\" are the same table",
      "the layout \"far_again\" serves 0 levels, where each serves 3 to 12",
      "the layout \"tower\" serves 1 level, where each serves 3 to 12",
  };
  EXPECT_EQ(LayoutUseFaults(library, levels), expected);
  const LayoutUse use = CountLayoutUse(library, levels);
  EXPECT_EQ(use.uses, (std::vector<int>{1, 13, 3, 0, 1}));

  // Within the share every layout passes, and a guided level drawn from another table is named.
  const std::vector<Layout> distinct = {library[0], library[1], library[2], library[4]};
  levels.clear();
  add(1, library[0]);
  for (int n = 2; n <= 13; ++n) add(n, library[1]);
  for (int n = 14; n <= 19; ++n) add(n, library[n % 2 == 0 ? 2 : 4]);
  EXPECT_EQ(LayoutUseFaults(distinct, levels), std::vector<std::string>{});
  levels[0] = {1, GridOf(library[2], 1)};
  EXPECT_EQ(LayoutUseFaults(distinct, levels),
            std::vector<std::string>{"level 1 is not drawn from its guided layout \"first\""});
}

}  // namespace
}  // namespace fh::levelmaker
