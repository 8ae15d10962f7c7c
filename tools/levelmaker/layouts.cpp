/*
 * Reads layout drawings from text and turns them into level grids. ReadLayouts parses one file
 * line by line, and ReadGuidedAndLibrary joins two such files under the rule that guided layouts
 * live only in the first. GridOf then writes a layout out as level text and passes it through the
 * game's own parser. Failures come back as nullopt with the place and reason in the error string.
 */
#include "layouts.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

namespace fh::levelmaker {

int Layout::Cards() const {
  int n = 0;
  for (const auto& layer : layers)
    for (const auto& row : layer)
      n += static_cast<int>(std::count_if(row.begin(), row.end(), [](char c) { return c != '.'; }));
  return n;
}
// Layers may differ in height and rows in length; Rows and Columns give the largest of each, and
// GridOf fills the rest with empty cells.
int Layout::Rows() const {
  std::size_t rows = 0;
  for (const auto& layer : layers) rows = std::max(rows, layer.size());
  return static_cast<int>(rows);
}
int Layout::Columns() const {
  std::size_t columns = 0;
  for (const auto& layer : layers)
    for (const auto& row : layer) columns = std::max(columns, row.size());
  return static_cast<int>(columns);
}

std::optional<std::vector<Layout>> ReadLayouts(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::vector<Layout> out;
  // Points into out, whose elements can move when it grows, so it is set again right after each
  // push_back.
  Layout* current = nullptr;
  std::string line;
  auto fail = [&](int number, const std::string& why) {
    error = fmt::format("{}, line {}: {}", path, number, why);
    return std::nullopt;
  };
  for (int number = 1; std::getline(in, line); ++number) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    // A blank line closes the layout, and any setting or row before the next "layout" line is then
    // refused. A '#' line leaves it open.
    if (line.empty()) {
      current = nullptr;
      continue;
    }
    if (line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::string rest;
    std::getline(words, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (word == "layout") {
      if (rest.empty()) return fail(number, "a layout needs a name");
      for (const Layout& l : out)
        if (l.name == rest) return fail(number, "the layout \"" + rest + "\" is drawn twice");
      // The layout is added before its rows are known; one that stays without cards is refused
      // after the loop.
      out.push_back({});
      current = &out.back();
      current->name = rest;
      current->file = path;
      current->line = number;
      // The first layer is opened here, so a drawing needs "+" only before its second and later
      // layers.
      current->layers.emplace_back();
      continue;
    }
    if (!current) return fail(number, "a line outside a layout");
    // std::stoi throws on text that is no number or does not fit an int; the catch turns both into
    // an error with the line number.
    try {
      if (word == "title") {
        current->title = rest;
      } else if (word == "tags") {
        current->tags = rest;
      } else if (word == "level") {
        current->guidedLevel = std::stoi(rest);
      } else if (word == "stock") {
        current->stock = std::stoi(rest);
      } else if (word == "jokers") {
        current->jokers = std::stoi(rest);
      } else if (word == "guide") {
        current->guideSteps = std::stoi(rest);
      } else if (word == "scores") {
        const auto values = game::ParseLevelIntList(rest);
        if (!values || values->size() != 3) return fail(number, "\"scores\" needs three numbers");
        std::copy(values->begin(), values->end(), current->scores.begin());
      } else if (word == "deal") {
        current->deal = rest;
      } else if (line == "+") {
        current->layers.emplace_back();
      } else if (line.find_first_not_of(".ogj") == std::string::npos) {
        // Rows are tested after the keywords, and the whole line must consist of the four cell
        // letters. Rows of one layer may have different lengths.
        current->layers.back().push_back(line);
      } else {
        return fail(number, "neither a setting nor a row of '.', 'o', 'g' and 'j'");
      }
    } catch (const std::exception&) {
      return fail(number, "\"" + word + "\" needs a number");
    }
  }
  // Reported at the line where the layout starts, since the fault belongs to the whole drawing.
  for (const Layout& l : out)
    if (l.Cards() == 0) return fail(l.line, "the layout \"" + l.name + "\" has no card");
  return out;
}

std::optional<std::vector<Layout>> ReadGuidedAndLibrary(const std::string& guidedPath, const std::string& libraryPath,
                                                        std::string& error) {
  auto guided = ReadLayouts(guidedPath, error);
  if (!guided) return std::nullopt;
  auto library = ReadLayouts(libraryPath, error);
  if (!library) return std::nullopt;
  for (const Layout& l : *guided)
    if (l.guidedLevel <= 0) {
      error = fmt::format("{}, line {}: the guided layout \"{}\" names no level", l.file, l.line, l.name);
      return std::nullopt;
    }
  for (const Layout& l : *library) {
    if (l.guidedLevel > 0) {
      error = fmt::format("{}, line {}: the layout \"{}\" is guided; guided layouts are drawn in {}", l.file, l.line,
                          l.name, guidedPath);
      return std::nullopt;
    }
    // ReadLayouts finds equal names within one file; this loop finds them across the two.
    for (const Layout& g : *guided)
      if (g.name == l.name) {
        error = fmt::format("{}, line {}: the layout \"{}\" is drawn twice", l.file, l.line, l.name);
        return std::nullopt;
      }
  }
  // Guided layouts come first, so an index into the result depends on both files and their order.
  guided->insert(guided->end(), library->begin(), library->end());
  return guided;
}

std::optional<std::vector<Layout>> ReadSourceLibrary(const std::string& levelmakerDir, std::string& error) {
  return ReadGuidedAndLibrary(levelmakerDir + "/guided.txt", levelmakerDir + "/layouts.txt", error);
}

// Scores are not passed on here; a caller that needs targetScores sets them itself.
game::PyramidLevel GridOf(const Layout& layout, int level) {
  const int layers = static_cast<int>(layout.layers.size());
  const int rows = layout.Rows(), columns = layout.Columns();
  std::string map;
  for (int l = 0; l < layers; ++l) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const auto& layer = layout.layers[static_cast<std::size_t>(l)];
        char cell = '.';
        // Cells beyond a short row or a low layer stay '.', because the map text must hold layers
        // x rows x columns values.
        if (r < static_cast<int>(layer.size()) && c < static_cast<int>(layer[static_cast<std::size_t>(r)].size()))
          cell = layer[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        // The row "o.gj" becomes "1,0,3,5,".
        map += cell == 'o' ? "1," : cell == 'g' ? "3," : cell == 'j' ? "5," : "0,";
      }
    }
  }
  // Through the reader itself, so the crop and the scale are the game's.
  std::string guided;
  // Only guided layouts write their jokers, deal and guide steps; for the others the parser's
  // defaults hold.
  if (layout.guidedLevel > 0)
    guided = fmt::format("<bossCardCount>{}</bossCardCount><fixedCard>{}</fixedCard><GuideStep>{}</GuideStep>",
                         layout.jokers, layout.deal, layout.guideSteps);
  const std::string text = fmt::format(
      "<LevelData><handCardCount>{}</handCardCount><mapSize>{},{},{}</mapSize>"
      "<map>{}</map><PandaBooster>{}</PandaBooster>{}</LevelData>",
      std::max(1, layout.stock), layers, rows, columns, map, "1,1,1,1", guided);
  auto read = game::ParsePyramidLevel(text, {}, {level, 6});
  // std::get throws std::bad_variant_access if the parser returned a fault instead of a level.
  return std::get<game::PyramidLevel>(read);
}

}  // namespace fh::levelmaker
