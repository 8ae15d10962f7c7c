/*
 * Sets and resets the static members of GameSwitches from names and texts. A text is first turned
 * into an integer, then the name picks the member: the mode and the level have branches of their
 * own, the on/off flags share one table, which also drives the reset.
 */
#include "game/core/game_switches.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace fh::game {
namespace {

std::optional<int> ParseSwitchValue(std::string_view value) {
  if (value == "true") return 1;
  if (value == "false") return 0;
  if (value == "SolitaireMatch") return static_cast<int>(CurrentGame::SolitaireMatch);
  if (value == "SolitairePyramid") return static_cast<int>(CurrentGame::SolitairePyramid);
  int n = 0;
  auto res = std::from_chars(value.data(), value.data() + value.size(), n);
  // The whole text must be used up, so 12abc is refused, and so is an empty text.
  if (res.ec != std::errc() || res.ptr != value.data() + value.size() || value.empty()) return std::nullopt;
  return n;
}

struct FlagSwitch {
  std::string_view name;
  bool* flag;
};

// A flag missing from this table can neither be set by name nor be reset, so a new one needs a row
// here.
constexpr std::array kFlags{
    FlagSwitch{"isTestMode", &GameSwitches::isTestMode},
    FlagSwitch{"isFailedTest", &GameSwitches::isFailedTest},
    FlagSwitch{"isAllOpen", &GameSwitches::isAllOpen},
    FlagSwitch{"isEditBottomMode", &GameSwitches::isEditBottomMode},
    FlagSwitch{"isFastGrow", &GameSwitches::isFastGrow},
    FlagSwitch{"isFastLevelUpTest", &GameSwitches::isFastLevelUpTest},
    FlagSwitch{"useUnEncrytGameData", &GameSwitches::useUnEncrytGameData},
    FlagSwitch{"isLogLevelData", &GameSwitches::isLogLevelData},
};

}  // namespace

void GameSwitches::ResetAll() {
  currentGame = CurrentGame::SolitairePyramid;
  for (const auto& s : kFlags) *s.flag = false;
  openLevel = 0;
}

bool GameSwitches::Set(std::string_view name, std::string_view value) {
  auto n = ParseSwitchValue(value);
  if (!n) return false;
  if (name == "currentGame") {
    // Tested before the cast, as the enumeration has only 0 and 1.
    if (*n != 0 && *n != 1) return false;
    currentGame = static_cast<CurrentGame>(*n);
    return true;
  }
  if (name == "openLevel") {
    openLevel = *n;
    return true;
  }
  for (const auto& s : kFlags) {
    if (s.name == name) {
      *s.flag = *n != 0;
      return true;
    }
  }
  return false;
}

}  // namespace fh::game
