#include "game/localisation/device_language.hpp"

#include <array>
#include <string>

#include "game/localisation/language_columns.hpp"

namespace fh::game {
namespace {

// A language whose column is written in one script, read on a device that may name another one through
// its script subtag, its "@" modifier or its region. The first of those that the locale carries decides.
struct ScriptRule {
  std::string_view language;
  std::string_view tag;  // lower case
  int column;
};
constexpr std::array kScriptRules = {
    ScriptRule{"zh", "hant", 10}, ScriptRule{"zh", "hans", 1}, ScriptRule{"zh", "cn", 1},
    ScriptRule{"zh", "sg", 1},    ScriptRule{"zh", "my", 1},   ScriptRule{"be", "latin", 1},
};

// Hindi, Urdu, Persian and Serbian are offered in the picker only; a device set to one of them starts in English.
constexpr std::array kPickerOnly = {9, 14, 16, 18};

struct LocaleParts {
  std::string language;
  std::string script;
  std::string modifier;
  std::string region;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool AllLetters(std::string_view text) {
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

LocaleParts Split(std::string_view locale) {
  LocaleParts parts;
  // A list such as "de:en" (the form of $LANGUAGE) names the preferred language first.
  locale = locale.substr(0, locale.find(':'));
  if (const auto at = locale.find('@'); at != std::string_view::npos) {
    parts.modifier = Lower(locale.substr(at + 1));
    locale = locale.substr(0, at);
  }
  locale = locale.substr(0, locale.find('.'));
  bool first = true;
  while (!locale.empty()) {
    const auto cut = locale.find_first_of("_-");
    const std::string_view piece = locale.substr(0, cut);
    locale = cut == std::string_view::npos ? std::string_view{} : locale.substr(cut + 1);
    if (first) {
      parts.language = Lower(piece);
      first = false;
    } else if (piece.size() == 4 && AllLetters(piece) && parts.script.empty()) {
      parts.script = Lower(piece);
    } else if (parts.region.empty() && (piece.size() == 2 || piece.size() == 3)) {
      parts.region = Lower(piece);
    }
  }
  return parts;
}

}  // namespace

int ColumnForDeviceLocale(std::string_view locale) {
  const LocaleParts parts = Split(locale);
  for (const std::string& tag : {parts.script, parts.modifier, parts.region}) {
    if (tag.empty()) continue;
    for (const ScriptRule& rule : kScriptRules) {
      if (rule.language == parts.language && rule.tag == tag) return rule.column;
    }
  }
  const int column = LanguageColumn(parts.language).value_or(kDefaultLanguage);
  for (int only : kPickerOnly)
    if (column == only) return kDefaultLanguage;
  return column;
}

}  // namespace fh::game
