/*
 * Traces levels back to library layouts by comparing shape strings. CountLayoutUse reduces both
 * sides to ShapeOf and returns counts by layout index, with the levels that match nothing.
 * LayoutUseFaults turns that result into messages, then adds its own checks for equal shapes and
 * for counts out of range.
 */
#include "layout_use.hpp"

#include <fmt/format.h>
#include <map>

namespace fh::levelmaker {

// A 1x2x3 grid with the codes 1,0,3,0,0,1 gives "1x2x3:o.o..o", so the kind of a card never
// affects a match.
std::string ShapeOf(const game::PyramidLevel& level) {
  std::string shape = fmt::format("{}x{}x{}:", level.layerCount, level.yCount, level.xCount);
  for (int code : level.tableCards) shape += code != 0 ? 'o' : '.';
  return shape;
}

LayoutUse CountLayoutUse(const std::vector<Layout>& layouts, const std::vector<NumberedLevel>& levels) {
  LayoutUse out;
  out.uses.assign(layouts.size(), 0);
  // A guided level is drawn from the guided layout of its number; the others from the layouts without one.
  std::map<int, std::size_t> guided;
  std::map<std::string, std::size_t> byShape;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    if (layouts[i].guidedLevel > 0) {
      guided.emplace(layouts[i].guidedLevel, i);
    } else {
      // Of two equal shapes emplace keeps the first, so the later layout gets no uses;
      // LayoutUseFaults reports such a pair.
      byShape.emplace(ShapeOf(GridOf(layouts[i], 100)), i);
    }
  }
  for (const NumberedLevel& l : levels) {
    // A level with a guided number is settled here and never looked up among the unguided shapes,
    // even when it does not match.
    if (const auto own = guided.find(l.number); own != guided.end()) {
      const Layout& layout = layouts[own->second];
      if (ShapeOf(GridOf(layout, l.number)) == ShapeOf(l.level)) {
        ++out.uses[own->second];
      } else {
        out.wrong.emplace_back(l.number, fmt::format("is not drawn from its guided layout \"{}\"", layout.name));
      }
      continue;
    }
    const auto found = byShape.find(ShapeOf(l.level));
    if (found == byShape.end()) {
      out.wrong.emplace_back(l.number, "is drawn from no layout of the library");
    } else {
      ++out.uses[found->second];
    }
  }
  return out;
}

std::vector<std::string> LayoutUseFaults(const std::vector<Layout>& layouts, const std::vector<NumberedLevel>& levels) {
  std::vector<std::string> faults;
  const LayoutUse use = CountLayoutUse(layouts, levels);
  for (const auto& [number, fault] : use.wrong) faults.push_back(fmt::format("level {} {}", number, fault));
  std::map<std::string, std::string> shapes;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const Layout& l = layouts[i];
    // Guided layouts skip both checks: each belongs to one level, below kFewestUses.
    if (l.guidedLevel > 0) continue;
    if (auto [at, fresh] = shapes.emplace(ShapeOf(GridOf(l, 100)), l.name); !fresh)
      faults.push_back(fmt::format("the layouts \"{}\" and \"{}\" are the same table", at->second, l.name));
    if (use.uses[i] < kFewestUses || use.uses[i] > kMostUses)
      faults.push_back(fmt::format("the layout \"{}\" serves {} level{}, where each serves {} to {}", l.name,
                                   use.uses[i], use.uses[i] == 1 ? "" : "s", kFewestUses, kMostUses));
  }
  return faults;
}

}  // namespace fh::levelmaker
