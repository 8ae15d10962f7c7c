/*
 * Parses the numbered level files in order, each on top of the last one that parsed, and keeps
 * those in the wanted range.
 */
#include "level_files.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <variant>

namespace fh::levelsim {

std::string DefaultLevelDir() { return std::string(FH_SOURCE_ASSETS) + "/levels/PyramidLevelsEn"; }

std::vector<LevelFile> ReadLevelFiles(const std::string& dir, int first, int last, std::vector<std::string>& errors) {
  std::vector<LevelFile> out;
  game::PyramidLevel before;
  // Starts at 1 even when `first` is higher, because later files may inherit values from earlier
  // ones. A missing or unreadable file leaves `before` as it was.
  for (int level = 1; level <= last; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "/Level%03d.xml", level);
    std::ifstream in(dir + name);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = game::ParsePyramidLevel(text.str(), before, {level, 0});
    if (auto* error = std::get_if<game::LevelError>(&parsed)) {
      errors.push_back("level " + std::to_string(level) + ": " + error->Message());
      continue;
    }
    before = std::get<game::PyramidLevel>(std::move(parsed));
    if (level >= first) out.push_back({level, before});
  }
  return out;
}

}  // namespace fh::levelsim
