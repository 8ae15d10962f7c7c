// The text of a numeric id in the player's language: the one way code and labels turn ids into words.
//
// Ids 1 to 250 and 251 to 441 are the table's two parts, read the same way. There is no fallback: an id
// outside them, or a language whose file did not load, gives an empty text. Id 0 gives the language's code.
// A label that shows an id reads it here when it starts and again on Language::languageChangeAction.
#pragma once
#include <string_view>

namespace fh::game {

class MultiLanguageSolitaire {
 public:
  [[nodiscard]] static std::string_view GetLanguageStringById(int id) { return GetLanguageStringFromArray(id); }
  [[nodiscard]] static std::string_view GetLanguageStringFromArray(int id);
};

}  // namespace fh::game
