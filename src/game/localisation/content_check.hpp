// The check of the language files that ./check runs: each file alone, then each translation against English.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/text_file.hpp"

namespace fh::game {

// Checks every *.tsv in the folder: its name is a language code, it reads as a text file, and, for every
// language but English, each text keeps English's numbers and markup and the rows that must read the same do.
// English must be present. No problems means the folder is good.
[[nodiscard]] std::vector<TextProblem> CheckTextFolder(const std::filesystem::path& folder);

// A translation against English, id by id; problems carry the id as their line.
[[nodiscard]] std::vector<TextProblem> CompareWithEnglish(std::string_view file,
                                                          const std::vector<std::string>& english,
                                                          const std::vector<std::string>& translation);

// The rows that must read word for word the same (308 and 311, 402 and 410, 350 to 359).
[[nodiscard]] std::vector<TextProblem> CheckTwinRows(std::string_view file, const std::vector<std::string>& texts);

}  // namespace fh::game
