/*
 * Turns level numbers into resource names and asset paths, and level text into integers. The list
 * reader cuts at commas and gives each item to the single reader, which trims it and must use up
 * what is left, so one bad item rejects the whole list.
 */
#include "game/levels/level_file.hpp"

#include <fmt/format.h>
#include <charconv>

namespace fh::game {

std::string LevelError::Message() const {
  if (line > 0) return fmt::format("{}, line {}: {}", resource, line, reason);
  return fmt::format("{}: {}", resource, reason);
}

std::string PyramidLevelResource(int level) { return fmt::format("PyramidLevelsEn/Level{:03d}", level); }
std::string PairsLevelResource(int level) { return fmt::format("LevelsEn/level{:03d}", level); }
std::string DealListResource(int level) { return fmt::format("InputEn/level{}", level); }

std::string LevelResourcePath(std::string_view resource) {
  // The folder prefix alone decides the ending, so it must match what DealListResource writes.
  const bool list = resource.starts_with("InputEn/");
  return fmt::format("levels/{}{}", resource, list ? ".txt" : ".xml");
}

LevelSource AssetLevelSource() {
  return [](std::string_view resource, ScrambleForm form) {
    return DataUtil::ReadScrambled(LevelResourcePath(resource), form);
  };
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseLevelInt(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects "12a", where reading stops early, and numbers too large for an int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParseLevelIntList(std::string_view text) {
  std::vector<int> out;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const bool last = comma == std::string_view::npos;
    // Only an empty item after the last comma is skipped: "3, 4," gives 3 and 4, while "3,,4" and
    // an empty text give nothing.
    if (!(last && TrimBlanks(item).empty() && !out.empty())) {
      auto value = ParseLevelInt(item);
      if (!value) return std::nullopt;
      out.push_back(*value);
    }
    // Must come before the cut: without a comma, `comma + 1` wraps to 0 and the loop would never
    // end.
    if (last) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace fh::game
