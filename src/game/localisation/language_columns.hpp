// The 27 languages of the text table, by column: column 1 is "en", column 27 is "it".
#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace fh::game {

inline constexpr int kLanguageCount = 27;
inline constexpr int kDefaultLanguage = 1;

// The language codes in column order; a column is its position here plus one.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "en", "es", "pt", "ar", "fr", "ja", "de", "ko", "hi", "zh", "ru", "tr", "vi", "ur",
    "uk", "fa", "th", "sr", "el", "ro", "hu", "cs", "lt", "be", "pl", "bg", "it"};

[[nodiscard]] constexpr bool IsLanguageColumn(int column) { return column >= 1 && column <= kLanguageCount; }

// The code of a column, or an empty text outside 1 to 27.
[[nodiscard]] constexpr std::string_view LanguageCode(int column) {
  return IsLanguageColumn(column) ? kLanguageCodes[static_cast<std::size_t>(column - 1)] : std::string_view{};
}

// The column of a code such as "de", or nothing for a language without a column.
[[nodiscard]] constexpr std::optional<int> LanguageColumn(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (kLanguageCodes[i] == code) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// The BCP-47 tag of a column's texts for the text renderer: the code, but with its script or region where the
// column's texts need one ("zh" is written in Traditional characters, "sr" in Cyrillic letters).
[[nodiscard]] constexpr std::string_view LanguageTag(int column) {
  const std::string_view code = LanguageCode(column);
  if (code == "zh") return "zh-TW";
  if (code == "sr") return "sr-Cyrl";
  return code;
}

}  // namespace fh::game
