#include "game/localisation/content_check.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/localisation/language_columns.hpp"

namespace fh::game {
namespace {

// Rows that say the same thing twice and must stay word for word alike in every language.
struct TwinRows {
  int first;
  int second;
};
constexpr std::array kTwinRows = {
    TwinRows{308, 311}, TwinRows{402, 410}, TwinRows{350, 351}, TwinRows{350, 352},
    TwinRows{350, 353}, TwinRows{350, 354}, TwinRows{350, 355}, TwinRows{350, 356},
    TwinRows{350, 357}, TwinRows{350, 358}, TwinRows{350, 359},
};

// The first code point of `s` and its length in bytes; the files are valid UTF-8 by the time they get here.
std::pair<char32_t, std::size_t> Decode(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  if (b(0) < 0x80) return {b(0), 1};
  if ((b(0) & 0xE0) == 0xC0 && s.size() >= 2) return {((b(0) & 0x1F) << 6) | (b(1) & 0x3F), 2};
  if ((b(0) & 0xF0) == 0xE0 && s.size() >= 3) return {((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F), 3};
  if (s.size() >= 4) {
    return {((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F), 4};
  }
  return {0xFFFD, 1};
}

// Decimal digit blocks of the scripts in the table: ASCII, Arabic-Indic, Persian, Devanagari, Thai, full width.
constexpr std::array<char32_t, 6> kZeroDigits = {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u0E50', U'\uFF10'};

std::optional<int> DigitValue(char32_t c) {
  for (char32_t zero : kZeroDigits) {
    if (c >= zero && c <= zero + 9) return static_cast<int>(c - zero);
  }
  return std::nullopt;
}

// Marks that languages put between groups of three digits ("100,000", "100.000", "100 000").
bool IsGroupSeparator(char32_t c) {
  return c == U',' || c == U'.' || c == U' ' || c == U'\'' || c == U'\u00A0' || c == U'\u202F' || c == U'\u066C';
}

std::vector<std::pair<char32_t, std::size_t>> CodePoints(std::string_view text) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  std::size_t at = 0;
  while (at < text.size()) {
    auto [c, n] = Decode(text.substr(at));
    out.emplace_back(c, at);
    at += n;
  }
  return out;
}

// The numbers of a text as plain ASCII digits, in order, with digit grouping taken out.
std::vector<std::string> Numbers(std::string_view text) {
  const auto points = CodePoints(text);
  const auto digit = [&](std::size_t i) { return i < points.size() ? DigitValue(points[i].first) : std::nullopt; };
  std::vector<std::string> numbers;
  std::size_t i = 0;
  while (i < points.size()) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    std::string number;
    while (true) {
      while (digit(i)) number += static_cast<char>('0' + *digit(i++));
      // A separator continues the number only before exactly three digits.
      const bool grouped = i < points.size() && IsGroupSeparator(points[i].first) && digit(i + 1) && digit(i + 2) &&
                           digit(i + 3) && !digit(i + 4);
      if (!grouped) break;
      ++i;
    }
    numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Tags such as <color=#FF0000> and placeholders such as {0}: the parts a translation must carry unchanged.
std::vector<std::string> Markup(std::string_view text) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char close = text[i] == '<' ? '>' : text[i] == '{' ? '}' : '\0';
    if (close == '\0') continue;
    const auto end = text.find(close, i + 1);
    if (end == std::string_view::npos) {
      marks.emplace_back(text.substr(i, 1));
      continue;
    }
    marks.emplace_back(text.substr(i, end - i + 1));
    i = end;
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

std::string Join(const std::vector<std::string>& items) {
  if (items.empty()) return "none";
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

}  // namespace

std::vector<TextProblem> CompareWithEnglish(std::string_view file, const std::vector<std::string>& english,
                                            const std::vector<std::string>& translation) {
  std::vector<TextProblem> problems;
  const auto text = [](const std::vector<std::string>& texts, int id) -> std::string_view {
    return texts[static_cast<std::size_t>(id - 1)];
  };
  for (int id = kFirstTextId; id <= kLastTextId; ++id) {
    const auto want = Numbers(text(english, id));
    const auto have = Numbers(text(translation, id));
    if (want != have) {
      problems.push_back({std::string(file), id,
                          "numbers differ from English (English: " + Join(want) + "; here: " + Join(have) + ")"});
    }
    const auto wantMarks = Markup(text(english, id));
    const auto haveMarks = Markup(text(translation, id));
    if (wantMarks != haveMarks) {
      problems.push_back(
          {std::string(file), id,
           "markup differs from English (English: " + Join(wantMarks) + "; here: " + Join(haveMarks) + ")"});
    }
  }
  auto twins = CheckTwinRows(file, translation);
  problems.insert(problems.end(), twins.begin(), twins.end());
  return problems;
}

std::vector<TextProblem> CheckTwinRows(std::string_view file, const std::vector<std::string>& texts) {
  std::vector<TextProblem> problems;
  for (const TwinRows& twin : kTwinRows) {
    if (texts[static_cast<std::size_t>(twin.first - 1)] != texts[static_cast<std::size_t>(twin.second - 1)]) {
      problems.push_back({std::string(file), twin.second,
                          "must read the same as id " + std::to_string(twin.first) + " in every language"});
    }
  }
  return problems;
}

std::vector<TextProblem> CheckTextFolder(const std::filesystem::path& folder) {
  std::vector<TextProblem> problems;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    problems.push_back({folder.string(), 0, "no such folder"});
    return problems;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  std::vector<std::string> english;
  std::vector<std::pair<std::string, std::vector<std::string>>> translations;
  for (const auto& path : files) {
    const std::string name = path.string();
    const std::string code = path.stem().string();
    if (!LanguageColumn(code)) {
      problems.push_back({name, 0, "'" + code + "' is not one of the table's language codes"});
      continue;
    }
    const std::optional<std::string> content = ReadFile(path);
    if (!content) {
      problems.push_back({name, 0, "cannot be read"});
      continue;
    }
    TextFile file = ParseTextFile(name, *content);
    if (!file.Valid()) {
      problems.insert(problems.end(), file.problems.begin(), file.problems.end());
      continue;
    }
    if (code == LanguageCode(kDefaultLanguage)) {
      auto twins = CheckTwinRows(name, file.texts);
      problems.insert(problems.end(), twins.begin(), twins.end());
      english = std::move(file.texts);
    } else {
      translations.emplace_back(name, std::move(file.texts));
    }
  }
  if (english.empty()) {
    problems.push_back(
        {(folder / "en.tsv").string(), 0, "English is missing or faulty; translations are checked against it"});
    return problems;
  }
  for (const auto& [name, texts] : translations) {
    auto found = CompareWithEnglish(name, english, texts);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace fh::game
