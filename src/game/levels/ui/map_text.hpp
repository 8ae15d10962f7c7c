// Texts the maps build in code: a text by its id in the current language, and a label shown a built text
// (which then no longer follows the id its template gave it).
#pragma once
#include <string>

#include "engine/label.hpp"
#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {

[[nodiscard]] inline std::string TextOf(int id) {
  return std::string(MultiLanguageSolitaire::GetLanguageStringById(id));
}

inline void ShowText(engine::Label& label, std::string text) {
  label.textId.reset();
  label.SetText(std::move(text));
}

}  // namespace fh::game
