/*
 * Walks three level folders in number order and gathers faults instead of stopping at the first.
 * The tri-peaks and pairs loops hand the last level that parsed to the next parse, so one bad file
 * leaves the chain standing on the level before it. Tri-peaks levels are also checked for gaps in
 * the numbering, unwritten elements, rule faults and repeats; deal lists are only parsed line by
 * line.
 */
#include "game/levels/level_check.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <variant>

#include "engine/assets.hpp"
#include "game/levels/pairs_level.hpp"
#include "game/levels/pyramid_level.hpp"
#include "game/levels/pyramid_level_rules.hpp"
#include "platform/files.hpp"

namespace fh::game {
namespace {

namespace fs = std::filesystem;

// Stands where LevelDataManager passes the stored "version", so the result does not depend on a
// player's preferences.
constexpr int kFirstRunVersion = 6;

// What every tri-peaks file writes out, so that none inherits from the level before it.
constexpr const char* kWrittenElements[] = {"handCardCount", "bossCardCount", "targetCombo",
                                            "Scores",        "chainLayer",    "PandaBooster"};

// The level numbers of a folder's files, in order.
std::vector<std::pair<int, fs::path>> Numbered(const fs::path& folder, const std::regex& name) {
  std::vector<std::pair<int, fs::path>> out;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::smatch match;
    // The match keeps iterators into this string, so it must be a named variable that outlives the
    // match.
    const std::string file = entry.path().filename().string();
    if (entry.is_regular_file() && std::regex_match(file, match, name))
      out.emplace_back(std::stoi(match[1].str()), entry.path());
  }
  // Directory order is unspecified, and each parse builds on the one before, so the numbers
  // decide: 1000 comes after 999.
  std::sort(out.begin(), out.end());
  return out;
}

std::string Contents(const fs::path& path) {
  return platform::ReadWholeFile(path.string(), engine::kMaxAssetBytes).value_or(std::string());
}

}  // namespace

std::vector<LevelError> CheckLevelFolder(const fs::path& assetsRoot) {
  std::vector<LevelError> faults;
  const fs::path levels = assetsRoot / "levels";
  PyramidLevel pyramid;
  std::map<std::string, int> grids;  // each level's cards and stock, to find repeats
  int expected = 1;
  for (const auto& [level, path] : Numbered(levels / "PyramidLevelsEn", std::regex(R"(Level(\d{3,})\.xml)"))) {
    const std::string resource = PyramidLevelResource(level);
    // A gap is reported once, at the level after it: files 1, 2 and 5 give "level 3 is missing" on
    // level 5, and 6 is expected next.
    if (level != expected) faults.push_back({resource, 0, fmt::format("level {} is missing", expected)});
    expected = level + 1;
    const std::string text = Contents(path);
    auto read = ParsePyramidLevel(text, pyramid, {level, kFirstRunVersion});
    if (auto* error = std::get_if<LevelError>(&read)) {
      faults.push_back(*error);
      // The checks below read `pyramid`, which still holds an earlier level here.
      continue;
    }
    pyramid = std::get<PyramidLevel>(read);
    // The raw text is searched because the parsed value cannot show whether it was written or
    // inherited.
    for (const char* element : kWrittenElements)
      if (text.find(fmt::format("<{}>", element)) == std::string::npos)
        faults.push_back({resource, 0, fmt::format("\"{}\" is not written", element)});
    for (std::string& fault : PyramidRuleFaults(pyramid, level)) faults.push_back({resource, 0, std::move(fault)});
    std::string key =
        fmt::format("{}/{}/{}/{}:", pyramid.layerCount, pyramid.yCount, pyramid.xCount, pyramid.leftCardsCount);
    // The comma keeps the codes 1, 12 apart from 11, 2.
    for (int code : pyramid.tableCards) key += std::to_string(code) + ",";
    // The first level with a grid stays in the map, so a third copy is also reported against the
    // first.
    if (auto [at, fresh] = grids.emplace(key, level); !fresh)
      faults.push_back({resource, 0, fmt::format("the same level as level {}", at->second)});
  }
  PairsLevel pairs;
  for (const auto& [level, path] : Numbered(levels / "LevelsEn", std::regex(R"(level(\d{3,})\.xml)"))) {
    auto read = ParsePairsLevel(Contents(path), pairs, {level, kFirstRunVersion});
    if (auto* error = std::get_if<LevelError>(&read)) {
      faults.push_back(*error);
    } else {
      pairs = std::get<PairsLevel>(read);
    }
  }
  for (const auto& [level, path] : Numbered(levels / "InputEn", std::regex(R"(level(\d+)\.txt)"))) {
    std::istringstream lines(Contents(path));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      if (!ParseDealListLine(line)) faults.push_back({DealListResource(level), number, "an item is not an integer"});
    }
  }
  return faults;
}

}  // namespace fh::game
