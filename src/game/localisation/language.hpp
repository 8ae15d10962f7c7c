// The player's language: the text column every lookup reads, its stored choice and its change notification.
#pragma once
#include "game/core/action.hpp"
#include "game/localisation/language_columns.hpp"

namespace fh::game {

class Language {
 public:
  // The column of the text table, 1 ("en") to 27 ("it"); 1 until something sets it.
  static inline int currentLanguage = kDefaultLanguage;
  // Raised by the language picker after it stored a new choice. Labels subscribe for their lifetime.
  static inline Action<> languageChangeAction;

  // Reads the stored choice "lang"; a missing or malformed value reads as 1. Raises nothing.
  static void Init();
  // Takes the column from the device language and stores it. Only the first launch calls it.
  static void InitOnlyOnce();
  // Sets and stores the column, also when it is unchanged. Raises nothing: the caller decides.
  static void SetCurrentLangugae(int cur);
  // Drops every listener; the language and its stored choice stay.
  static void CleanUp();

  // Back to the state of a fresh process (column 1, no listeners); runs on the game's teardown.
  static void Reset();

 private:
  static void RegisterReset();
};

}  // namespace fh::game
