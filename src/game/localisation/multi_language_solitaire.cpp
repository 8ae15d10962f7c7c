#include "game/localisation/multi_language_solitaire.hpp"

#include "game/localisation/language.hpp"
#include "game/localisation/text_table.hpp"

namespace fh::game {

std::string_view MultiLanguageSolitaire::GetLanguageStringFromArray(int id) {
  // Row 0 of the table is its header of language codes.
  if (id == 0) return LanguageCode(Language::currentLanguage);
  if (id < kFirstTextId || id > kLastTextId) return {};
  return TextTable::Instance().Text(Language::currentLanguage, id);
}

}  // namespace fh::game
