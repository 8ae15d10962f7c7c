// Process-wide switches: the board mode in play and the test and development switches, all off when shipped.
//
// The game scene's root derives from GameSwitches, so they read as GameManager::isTestMode.
#pragma once
#include <string_view>

namespace fh::game {

enum class CurrentGame { SolitaireMatch = 0, SolitairePyramid = 1 };

struct GameSwitches {
  static inline CurrentGame currentGame = CurrentGame::SolitairePyramid;
  static inline bool isTestMode = false;           // large start amounts, instant videos and purchases, no music
  static inline bool isFailedTest = false;         // turn count 0, deals keep the last three stock cards
  static inline bool isAllOpen = false;            // every map level shows as open
  static inline bool isEditBottomMode = false;     // no first full-screen view
  static inline bool isFastGrow = false;           // eight times the win points
  static inline bool isFastLevelUpTest = false;    // ten experience per step
  static inline int openLevel = 0;                 // when not 0, starting a level plays this one
  static inline bool useUnEncrytGameData = false;  // levels read as plain text from the development folders
  static inline bool isLogLevelData = false;       // pairs deals are logged

  // Back to the shipped values, for a game started again in the same process.
  static void ResetAll();
  // Sets a switch by its name from a text ("1", "true", an integer, or an enumerator's name); false when the
  // name or the value is not known. Development builds and the driver set switches this way.
  static bool Set(std::string_view name, std::string_view value);
};

}  // namespace fh::game
