// What the two level-file dialects share: resource names, where the texts come from, the error a reader
// reports, and the number readers. A level file's values are decimal integers, or lists of them separated by
// ",", with blanks and line breaks allowed around each item.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data_util.hpp"

namespace fh::game {

// Why a level could not be read: the resource, the line (0 when the file as a whole is at fault) and a reason.
struct LevelError {
  std::string resource;
  int line = 0;
  std::string reason;
  [[nodiscard]] std::string Message() const;
};

// Resource names: "PyramidLevelsEn/Level007", "LevelsEn/level007" (at least three digits), "InputEn/level7".
[[nodiscard]] std::string PyramidLevelResource(int level);
[[nodiscard]] std::string PairsLevelResource(int level);
[[nodiscard]] std::string DealListResource(int level);
// Where a level resource lives among the assets: "levels/PyramidLevelsEn/Level007.xml", "levels/InputEn/level7.txt".
[[nodiscard]] std::string LevelResourcePath(std::string_view resource);

// The plain text of a level resource, or nothing when it does not exist.
using LevelSource = std::function<std::optional<std::string>(std::string_view resource, ScrambleForm form)>;
// The asset folders, unscrambled where they are stored scrambled.
[[nodiscard]] LevelSource AssetLevelSource();

// One decimal integer, blanks around it allowed.
[[nodiscard]] std::optional<int> ParseLevelInt(std::string_view text);
// Integers separated by ","; a "," after the last item is allowed. Nothing when any item is not an integer.
[[nodiscard]] std::optional<std::vector<int>> ParseLevelIntList(std::string_view text);
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

}  // namespace fh::game
