// Texts the views build in code: a text by its id in the current language. A label shown a built text no longer
// follows the id its template gave it (Label::SetText), so the view that built it builds it again when the
// language changes.
#pragma once
#include <string>

#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {

[[nodiscard]] inline std::string TextOf(int id) {
  return std::string(MultiLanguageSolitaire::GetLanguageStringById(id));
}

}  // namespace fh::game
