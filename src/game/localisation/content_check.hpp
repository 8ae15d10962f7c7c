// The check of the language files that ./check runs: each file alone, then each translation against English.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/text_file.hpp"

namespace fh::game {

// Checks every *.tsv in the folder: its name is a language code, it reads as a text file, no text is blank,
// and, for every language but English, each text passes CheckTranslation. English must be present.
// No problems means the folder is good.
[[nodiscard]] std::vector<TextProblem> CheckTextFolder(const std::filesystem::path& folder);

// Everything a translation must pass: CompareWithEnglish, CheckBlankTexts, CheckScript and CheckLeftInEnglish.
// `code` is the language of the file ("de").
[[nodiscard]] std::vector<TextProblem> CheckTranslation(std::string_view file, std::string_view code,
                                                        const std::vector<std::string>& english,
                                                        const std::vector<std::string>& translation);

// A translation against English, id by id; problems carry the id as their line.
[[nodiscard]] std::vector<TextProblem> CompareWithEnglish(std::string_view file,
                                                          const std::vector<std::string>& english,
                                                          const std::vector<std::string>& translation);

// The rows that must read word for word the same (308 and 311, 402 and 410, 350 to 359).
[[nodiscard]] std::vector<TextProblem> CheckTwinRows(std::string_view file, const std::vector<std::string>& texts);

// Texts made of nothing but blanks, tabs and line breaks.
[[nodiscard]] std::vector<TextProblem> CheckBlankTexts(std::string_view file, const std::vector<std::string>& texts);

// Writing systems, as bits, so a language can allow several.
enum class Script : std::uint16_t {
  kLatin = 1 << 0,
  kGreek = 1 << 1,
  kCyrillic = 1 << 2,
  kArabic = 1 << 3,
  kDevanagari = 1 << 4,
  kThai = 1 << 5,
  kHangul = 1 << 6,
  kKana = 1 << 7,
  kHan = 1 << 8,
  kCjkMarks = 1 << 9,  // CJK punctuation and full-width forms
  kOther = 1 << 10,    // letters of any script the table has no language in
};

struct LanguageScripts {
  std::uint16_t own = 0;      // a longer text must hold at least one letter of these
  std::uint16_t allowed = 0;  // every letter must be of these (own ones included)
  std::string_view name;      // for the problem reports, e.g. "Cyrillic"
};

// The scripts of a language of the table, by code; nothing for an unknown code.
[[nodiscard]] std::optional<LanguageScripts> ScriptsOf(std::string_view code);

// The script of a character, or nothing for one that belongs to none (digits, blanks, punctuation,
// symbols, combining marks, emoji).
[[nodiscard]] std::optional<Script> ScriptOfCharacter(char32_t c);

// Each text of the language `code` keeps to its scripts: no letter of a foreign script, no simplified
// character in "zh" (written in traditional ones), and, in a language not written in Latin letters, no
// text of three words or more without a letter of its own script.
[[nodiscard]] std::vector<TextProblem> CheckScript(std::string_view file, std::string_view code,
                                                   const std::vector<std::string>& texts);

// Texts left in English: a text of three words or more that reads exactly as the English one, outside the
// rows that may (rival names 120 to 180, the farm's name 328, the placeholder rows 350 to 359). Shorter texts
// pass: "OK", "Bonus" or "Avatar" are words of many languages.
[[nodiscard]] std::vector<TextProblem> CheckLeftInEnglish(std::string_view file, std::string_view code,
                                                          const std::vector<std::string>& english,
                                                          const std::vector<std::string>& translation);

}  // namespace fh::game
