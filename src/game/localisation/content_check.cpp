/*
 * Checks the game's language files and returns the problems as a list, each with its file and text
 * id (0 for the file as a whole). CheckTextFolder is the widest entry: it parses each .tsv file,
 * sets English aside and then passes every valid translation to CheckTranslation. That joins the
 * single checks: numbers, markup and twin rows against fixed rules or English, blank texts,
 * letters of a wrong script, and sentences left in English. The checks share no state, but those
 * that look up fixed ids rely on complete lists of texts, so parsing has to come first.
 */
#include "game/localisation/content_check.hpp"

#include "engine/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets.hpp"
#include "game/localisation/language_columns.hpp"
#include "platform/files.hpp"

namespace fh::game {
namespace {

// Rows that say the same thing twice and must stay word for word alike in every language.
struct TwinRows {
  // Both are text ids counted from 1. A difference is reported under the second, with the first
  // named as the model.
  int first;
  int second;
};
// Ids 350 to 359 must all be alike, which nine pairs against 350 cover. If 350 alone is changed,
// nine problems appear, one under each of the others.
constexpr std::array kTwinRows = {
    TwinRows{308, 311}, TwinRows{402, 410}, TwinRows{350, 351}, TwinRows{350, 352},
    TwinRows{350, 353}, TwinRows{350, 354}, TwinRows{350, 355}, TwinRows{350, 356},
    TwinRows{350, 357}, TwinRows{350, 358}, TwinRows{350, 359},
};

// The first code point of `s` and its length in bytes; the files are valid UTF-8 by the time they get here.
std::pair<char32_t, std::size_t> Decode(std::string_view s) {
  // Bytes are compared unsigned: where char is signed, a lead byte such as 0xC3 would be negative
  // and pass for ASCII. The text must not be empty, as byte 0 is read without a test.
  const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  if (b(0) < 0x80) return {b(0), 1};
  // For "é", bytes C3 A9, this gives (0x03 << 6) | 0x29 = 0xE9 and a length of 2. The size tests
  // here and below keep a sequence cut off at the end from being read past it.
  if ((b(0) & 0xE0) == 0xC0 && s.size() >= 2) return {((b(0) & 0x1F) << 6) | (b(1) & 0x3F), 2};
  if ((b(0) & 0xF0) == 0xE0 && s.size() >= 3) return {((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F), 3};
  if (s.size() >= 4) {
    return {((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F), 4};
  }
  // The length is 1 even here, so a caller that steps by it moves on and its loop ends.
  return {0xFFFD, 1};
}

// Decimal digit blocks of the scripts in the table: ASCII, Arabic-Indic, Persian, Devanagari, Thai, full width.
constexpr std::array<char32_t, 6> kZeroDigits = {U'0', U'\u0660', U'\u06F0', U'\u0966', U'\u0E50', U'\uFF10'};

// The value 0 is a digit too, so callers test whether there is a value, not whether it is zero.
// U+0663 minus U+0660 gives 3, which lets Arabic digits compare equal to ASCII ones.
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

// Pairs each code point with its byte offset. With the whole text decoded up front, Numbers can
// look several characters ahead by index, whatever their length in bytes.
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
  // Yields nothing past the end, so the look-ahead of up to four places below needs no bounds test
  // of its own.
  const auto digit = [&](std::size_t i) { return i < points.size() ? DigitValue(points[i].first) : std::nullopt; };
  std::vector<std::string> numbers;
  std::size_t i = 0;
  while (i < points.size()) {
    if (!digit(i)) {
      ++i;
      continue;
    }
    std::string number;
    // Each round takes a run of digits and goes on only across a grouping mark. "1,234,567"
    // becomes 1234567, while "3.14" gives 3 and 14, and "1,2345" gives 1 and 2345 because four
    // digits follow the mark.
    while (true) {
      while (digit(i)) number += static_cast<char>('0' + *digit(i++));
      // A separator continues the number only before exactly three digits.
      const bool grouped = i < points.size() && IsGroupSeparator(points[i].first) && digit(i + 1) && digit(i + 2) &&
                           digit(i + 3) && !digit(i + 4);
      if (!grouped) break;
      // Only the mark is skipped; the next round collects the three digits behind it.
      ++i;
    }
    numbers.push_back(number);
  }
  // Languages may put the numbers of a sentence in another order, so the lists are compared
  // sorted. The order is that of strings (100 before 20), which is enough for equality, and
  // repeats are kept so that a number lost once still shows.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Tags such as <color=#FF0000> and placeholders such as {0}: the parts a translation must carry unchanged.
std::vector<std::string> Markup(std::string_view text) {
  std::vector<std::string> marks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Scanning bytes is enough here, since in UTF-8 the ASCII marks cannot occur inside a longer
    // sequence. A closing mark without an opening one is passed over.
    const char close = text[i] == '<' ? '>' : text[i] == '{' ? '}' : '\0';
    if (close == '\0') continue;
    const auto end = text.find(close, i + 1);
    if (end == std::string_view::npos) {
      // An opening mark that is never closed is recorded alone, so a translation that breaks a tag
      // differs from English.
      marks.emplace_back(text.substr(i, 1));
      continue;
    }
    marks.emplace_back(text.substr(i, end - i + 1));
    // Jumping to the closing mark keeps nested marks in one piece: "<size={0}>" is one entry, not
    // a tag and a placeholder.
    i = end;
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

// An empty list reads "none", so the message still shows which side lacks the numbers or marks.
std::string Join(const std::vector<std::string>& items) {
  if (items.empty()) return "none";
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  return platform::ReadWholeFile(path.string(), engine::kMaxAssetBytes);
}

// A range of code points and the script its letters belong to; nothing for characters of no script.
struct ScriptRange {
  // Both ends are inclusive. An empty script means the characters are neutral and fit any
  // language, which differs from a code point in no range at all: that one counts as
  // Script::kOther.
  char32_t first;
  char32_t last;
  std::optional<Script> script;
};

// Ordered by first code point. Code points in no range are letters of scripts no language here uses.
constexpr std::array kScriptRanges = {
    ScriptRange{0x0000, 0x0040, std::nullopt},  // controls, blanks, digits, punctuation
    ScriptRange{0x0041, 0x005A, Script::kLatin},
    ScriptRange{0x005B, 0x0060, std::nullopt},
    ScriptRange{0x0061, 0x007A, Script::kLatin},
    ScriptRange{0x007B, 0x00A9, std::nullopt},
    ScriptRange{0x00AA, 0x00AA, Script::kLatin},  // ª
    ScriptRange{0x00AB, 0x00B9, std::nullopt},
    ScriptRange{0x00BA, 0x00BA, Script::kLatin},  // º
    ScriptRange{0x00BB, 0x00BF, std::nullopt},
    ScriptRange{0x00C0, 0x00D6, Script::kLatin},
    ScriptRange{0x00D7, 0x00D7, std::nullopt},  // ×
    ScriptRange{0x00D8, 0x00F6, Script::kLatin},
    ScriptRange{0x00F7, 0x00F7, std::nullopt},  // ÷
    ScriptRange{0x00F8, 0x02AF, Script::kLatin},
    ScriptRange{0x02B0, 0x036F, std::nullopt},  // modifier letters and combining marks
    ScriptRange{0x0370, 0x03FF, Script::kGreek},
    ScriptRange{0x0400, 0x052F, Script::kCyrillic},
    ScriptRange{0x0600, 0x06FF, Script::kArabic},
    ScriptRange{0x0750, 0x077F, Script::kArabic},
    ScriptRange{0x0870, 0x08FF, Script::kArabic},
    ScriptRange{0x0900, 0x097F, Script::kDevanagari},
    ScriptRange{0x0E00, 0x0E7F, Script::kThai},
    ScriptRange{0x1100, 0x11FF, Script::kHangul},
    ScriptRange{0x1AB0, 0x1AFF, std::nullopt},  // combining marks
    ScriptRange{0x1C80, 0x1C8F, Script::kCyrillic},
    ScriptRange{0x1CD0, 0x1CFF, Script::kDevanagari},
    ScriptRange{0x1D00, 0x1DBF, Script::kLatin},
    ScriptRange{0x1DC0, 0x1DFF, std::nullopt},  // combining marks
    ScriptRange{0x1E00, 0x1EFF, Script::kLatin},
    ScriptRange{0x1F00, 0x1FFF, Script::kGreek},
    ScriptRange{0x2000, 0x2BFF, std::nullopt},  // punctuation, currency, arrows, maths, shapes, symbols
    ScriptRange{0x2C60, 0x2C7F, Script::kLatin},
    ScriptRange{0x2DE0, 0x2DFF, Script::kCyrillic},
    ScriptRange{0x2E00, 0x2E7F, std::nullopt},  // more punctuation
    ScriptRange{0x2E80, 0x2FDF, Script::kHan},  // radicals
    ScriptRange{0x3000, 0x3004, Script::kCjkMarks},
    ScriptRange{0x3005, 0x3005, Script::kHan},  // 々
    ScriptRange{0x3006, 0x3006, Script::kCjkMarks},
    ScriptRange{0x3007, 0x3007, Script::kHan},  // 〇
    ScriptRange{0x3008, 0x3020, Script::kCjkMarks},
    ScriptRange{0x3021, 0x3029, Script::kHan},
    ScriptRange{0x302A, 0x3037, Script::kCjkMarks},
    ScriptRange{0x3038, 0x303B, Script::kHan},
    ScriptRange{0x303C, 0x303F, Script::kCjkMarks},
    ScriptRange{0x3040, 0x30FF, Script::kKana},
    ScriptRange{0x3130, 0x318F, Script::kHangul},
    ScriptRange{0x31F0, 0x31FF, Script::kKana},
    ScriptRange{0x3200, 0x33FF, Script::kCjkMarks},  // enclosed and compatibility forms
    ScriptRange{0x3400, 0x4DBF, Script::kHan},
    ScriptRange{0x4DC0, 0x4DFF, std::nullopt},  // hexagram symbols
    ScriptRange{0x4E00, 0x9FFF, Script::kHan},
    ScriptRange{0xA640, 0xA69F, Script::kCyrillic},
    ScriptRange{0xA720, 0xA7FF, Script::kLatin},
    ScriptRange{0xA8E0, 0xA8FF, Script::kDevanagari},
    ScriptRange{0xA960, 0xA97F, Script::kHangul},
    ScriptRange{0xAB30, 0xAB6F, Script::kLatin},
    ScriptRange{0xAC00, 0xD7FF, Script::kHangul},
    ScriptRange{0xF900, 0xFAFF, Script::kHan},
    ScriptRange{0xFB00, 0xFB06, Script::kLatin},  // ligatures such as ﬁ
    ScriptRange{0xFB50, 0xFDFF, Script::kArabic},
    ScriptRange{0xFE00, 0xFE0F, std::nullopt},  // variation selectors
    ScriptRange{0xFE10, 0xFE1F, Script::kCjkMarks},
    ScriptRange{0xFE20, 0xFE2F, std::nullopt},  // combining half marks
    ScriptRange{0xFE30, 0xFE4F, Script::kCjkMarks},
    ScriptRange{0xFE50, 0xFE6F, std::nullopt},  // small punctuation
    ScriptRange{0xFE70, 0xFEFC, Script::kArabic},
    ScriptRange{0xFEFF, 0xFEFF, std::nullopt},
    ScriptRange{0xFF00, 0xFF65, Script::kCjkMarks},  // full-width ASCII, half-width punctuation
    ScriptRange{0xFF66, 0xFF9F, Script::kKana},
    ScriptRange{0xFFA0, 0xFFDC, Script::kHangul},
    ScriptRange{0xFFE0, 0xFFEE, Script::kCjkMarks},
    ScriptRange{0xFFF0, 0xFFFF, std::nullopt},
    ScriptRange{0x1B000, 0x1B16F, Script::kKana},
    ScriptRange{0x1F000, 0x1FAFF, std::nullopt},  // emoji and other pictographs
    ScriptRange{0x20000, 0x323AF, Script::kHan},
    ScriptRange{0xE0000, 0xE007F, std::nullopt},  // tags
};

// The scripts are combined as masks, so each Script value has to be a bit of its own and fit into
// 16 bits.
constexpr std::uint16_t Bits(Script s) { return static_cast<std::uint16_t>(s); }
// Peels off one script per call and ends at the single-script overload above: Bits(a, b, c) is a |
// (b | c).
template <typename... More>
constexpr std::uint16_t Bits(Script s, More... more) {
  return static_cast<std::uint16_t>(Bits(s) | Bits(more...));
}

// In the scripts, the first mask holds the language's own letters, of which a longer text needs at
// least one; the second holds all letters that may appear. The name is used in the messages.
struct LanguageScriptEntry {
  std::string_view code;
  LanguageScripts scripts;
};

// A language written in another script than Latin may still hold Latin letters: the farm's name, "OK",
// game terms kept in English.
constexpr LanguageScripts kLatinScripts{Bits(Script::kLatin), Bits(Script::kLatin), "Latin"};
constexpr LanguageScripts kCyrillicScripts{Bits(Script::kCyrillic), Bits(Script::kCyrillic, Script::kLatin),
                                           "Cyrillic"};
constexpr LanguageScripts kArabicScripts{Bits(Script::kArabic), Bits(Script::kArabic, Script::kLatin), "Arabic"};

// The array has kLanguageCount places: a row too many does not compile, but a row too few leaves
// an entry with an empty code. Japanese has two own scripts, so a text in Han characters alone
// passes, as does one in kana alone. Serbian is expected in Cyrillic.
constexpr std::array<LanguageScriptEntry, kLanguageCount> kLanguageScripts = {{
    {"en", kLatinScripts},
    {"es", kLatinScripts},
    {"pt", kLatinScripts},
    {"ar", kArabicScripts},
    {"fr", kLatinScripts},
    {"ja",
     {Bits(Script::kKana, Script::kHan), Bits(Script::kKana, Script::kHan, Script::kCjkMarks, Script::kLatin),
      "Japanese"}},
    {"de", kLatinScripts},
    {"ko", {Bits(Script::kHangul), Bits(Script::kHangul, Script::kHan, Script::kCjkMarks, Script::kLatin), "Hangul"}},
    {"hi", {Bits(Script::kDevanagari), Bits(Script::kDevanagari, Script::kLatin), "Devanagari"}},
    {"zh", {Bits(Script::kHan), Bits(Script::kHan, Script::kCjkMarks, Script::kLatin), "Han"}},
    {"ru", kCyrillicScripts},
    {"tr", kLatinScripts},
    {"vi", kLatinScripts},
    {"ur", kArabicScripts},
    {"uk", kCyrillicScripts},
    {"fa", kArabicScripts},
    {"th", {Bits(Script::kThai), Bits(Script::kThai, Script::kLatin), "Thai"}},
    {"sr", kCyrillicScripts},
    {"el", {Bits(Script::kGreek), Bits(Script::kGreek, Script::kLatin), "Greek"}},
    {"ro", kLatinScripts},
    {"hu", kLatinScripts},
    {"cs", kLatinScripts},
    {"lt", kLatinScripts},
    {"be", kCyrillicScripts},
    {"pl", kLatinScripts},
    {"bg", kCyrillicScripts},
    {"it", kLatinScripts},
}};

// The returned words complete "a letter of ...", which is why kOther leaves the switch for a
// phrase that fits the same sentence.
std::string_view ScriptName(Script s) {
  switch (s) {
    case Script::kLatin:
      return "Latin";
    case Script::kGreek:
      return "Greek";
    case Script::kCyrillic:
      return "Cyrillic";
    case Script::kArabic:
      return "Arabic";
    case Script::kDevanagari:
      return "Devanagari";
    case Script::kThai:
      return "Thai";
    case Script::kHangul:
      return "Hangul";
    case Script::kKana:
      return "kana";
    case Script::kHan:
      return "Han";
    case Script::kCjkMarks:
      return "CJK punctuation";
    case Script::kOther:
      break;
  }
  return "a script of no language here";
}

// Common characters that exist only in the simplified form of Chinese; "zh" is written in traditional ones.
constexpr std::u32string_view kSimplifiedOnly =
    U"们这个时为说过会对开关门币奖级钻宝获戏运气转盘务领购买卖费连载页视频设语让还给请输赢选择张经验动乐农场块"
    U"红铲镰赛积数钱银换图标励欢继续";

// Rows whose text may stand as in English in every language: the rival names, the farm's name and the
// placeholder rows.
bool MayReadAsEnglish(int id) { return (id >= 120 && id <= 180) || id == 328 || (id >= 350 && id <= 359); }

// A text of one or two words may read as English in another language too ("OK", "Bonus", "Avatar", a game term
// kept in English such as "Wild Card"); from three words on it is a sentence nobody translated.
constexpr std::size_t kMostWordsLeftInEnglish = 2;

// The words of a text: runs between blanks that hold at least one letter.
std::size_t WordCount(std::string_view text) {
  // "Level 5 - go now" counts as 3, since "5" and "-" hold no letter. Scripts written without
  // blanks give low counts: a whole Chinese sentence can be one word.
  std::size_t words = 0;
  bool inWord = false;
  bool hasLetter = false;
  for (const auto& point : CodePoints(text)) {
    const char32_t c = point.first;
    const bool blank = c == U' ' || c == U'\t' || c == U'\n' || c == U'\u00A0' || c == U'\u202F' || c == U'\u3000';
    if (blank) {
      if (inWord && hasLetter) ++words;
      inWord = hasLetter = false;
      continue;
    }
    inWord = true;
    const auto script = ScriptOfCharacter(c);
    // Letters of an unlisted script (kOther) count too; digits and punctuation have no script, and
    // CJK marks are excluded by name.
    hasLetter = hasLetter || (script && *script != Script::kCjkMarks);
  }
  // The last word has no blank behind it, so it is counted here.
  if (inWord && hasLetter) ++words;
  return words;
}

std::string Utf8(char32_t c) {
  std::string out;
  engine::AppendUtf8(out, c);
  return out;
}

// "'Ж' (U+0416)"
std::string Describe(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  // Digits come lowest first and are put in front. The loop goes on with zeros until there are
  // four, so 'A' gives 0041, while U+1F600 keeps all five.
  for (char32_t v = c; v > 0 || hex.size() < 4; v >>= 4) hex.insert(hex.begin(), kHex[v & 0xF]);
  return "'" + Utf8(c) + "' (U+" + hex + ")";
}

}  // namespace

// Both lists are read by id without a bounds test, so they must hold a text for every id up to
// kLastTextId.
std::vector<TextProblem> CompareWithEnglish(std::string_view file, const std::vector<std::string>& english,
                                            const std::vector<std::string>& translation) {
  std::vector<TextProblem> problems;
  const auto text = [](const std::vector<std::string>& texts, int id) -> std::string_view {
    return texts[static_cast<std::size_t>(id - 1)];
  };
  for (int id = kFirstTextId; id <= kLastTextId; ++id) {
    // Digits inside markup count as numbers as well: a translation that loses "{0}" is reported
    // here for the missing 0 and again below for the missing mark.
    const auto want = Numbers(text(english, id));
    const auto have = Numbers(text(translation, id));
    if (want != have) {
      problems.push_back({std::string(file), id,
                          "numbers differ from English (English: " + Join(want) + "; here: " + Join(have) + ")"});
    }
    // Marks are compared byte for byte, so a placeholder written with Devanagari digits passes the
    // number test but is caught here.
    const auto wantMarks = Markup(text(english, id));
    const auto haveMarks = Markup(text(translation, id));
    if (wantMarks != haveMarks) {
      problems.push_back(
          {std::string(file), id,
           "markup differs from English (English: " + Join(wantMarks) + "; here: " + Join(haveMarks) + ")"});
    }
  }
  // This check needs no English: the twins are compared within the translation itself.
  auto twins = CheckTwinRows(file, translation);
  problems.insert(problems.end(), twins.begin(), twins.end());
  return problems;
}

// The list must reach id 410, the highest id in the twin table, because the rows are read without
// a bounds test.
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

std::optional<Script> ScriptOfCharacter(char32_t c) {
  // Finds the first range that starts after c; the one before it is the only range that can hold
  // c, provided the table stays sorted and free of overlaps. U+0416 lands in 0x0400 to 0x052F and
  // is Cyrillic.
  const auto after = std::upper_bound(kScriptRanges.begin(), kScriptRanges.end(), c,
                                      [](char32_t value, const ScriptRange& range) { return value < range.first; });
  // Guards the step back below. It is not reached while the table starts at 0.
  if (after == kScriptRanges.begin()) return Script::kOther;
  const ScriptRange& range = *(after - 1);
  // The character lies in a gap: U+05D0 comes after 0x052F and before 0x0600, so it belongs to no
  // script used here.
  if (c > range.last) return Script::kOther;
  return range.script;
}

std::optional<LanguageScripts> ScriptsOf(std::string_view code) {
  for (const LanguageScriptEntry& entry : kLanguageScripts) {
    if (entry.code == code) return entry.scripts;
  }
  return std::nullopt;
}

std::vector<TextProblem> CheckBlankTexts(std::string_view file, const std::vector<std::string>& texts) {
  std::vector<TextProblem> problems;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // An empty text is caught as well, since the search finds nothing in it. A no-break space is
    // not in the set and counts as content.
    if (texts[i].find_first_not_of(" \t\n") == std::string::npos) {
      problems.push_back({std::string(file), static_cast<int>(i) + 1, "holds nothing but blanks"});
    }
  }
  return problems;
}

std::vector<TextProblem> CheckScript(std::string_view file, std::string_view code,
                                     const std::vector<std::string>& texts) {
  std::vector<TextProblem> problems;
  const std::optional<LanguageScripts> scripts = ScriptsOf(code);
  // A code without an entry yields no problems; CheckTextFolder reports unknown codes itself.
  if (!scripts) return problems;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    bool ownLetter = false;
    // Only the first offender of each kind is kept, so one text yields at most one problem for
    // foreign letters and one for simplified characters.
    std::optional<char32_t> foreign;
    std::optional<char32_t> simplified;
    for (const auto& point : CodePoints(texts[i])) {
      const char32_t c = point.first;
      const std::optional<Script> script = ScriptOfCharacter(c);
      // Digits, blanks, punctuation and emoji fit every language and prove nothing about the
      // script.
      if (!script) continue;
      if ((Bits(*script) & scripts->own) != 0) ownLetter = true;
      if ((Bits(*script) & scripts->allowed) == 0 && !foreign) foreign = c;
      // Simplified characters are Han too and pass the mask test, so they need a search of their
      // own.
      if (code == "zh" && !simplified && kSimplifiedOnly.find(c) != std::u32string_view::npos) simplified = c;
    }
    const auto report = [&](std::string message) { problems.push_back({std::string(file), id, std::move(message)}); };
    if (foreign) {
      report("holds " + Describe(*foreign) + ", a letter of " + std::string(ScriptName(*ScriptOfCharacter(*foreign))) +
             ", not of the " + std::string(scripts->name) + " script of '" + std::string(code) + "'");
    }
    if (simplified) {
      report("holds " + Describe(*simplified) + ", a simplified character; '" + std::string(code) +
             "' is written in traditional characters");
    }
    // Catches longer texts whose Latin letters are all allowed: in Greek, "Play the next level"
    // has four words and no Greek letter, while "Wild Card" passes with two. Latin languages are
    // left out because their letters cannot tell a translation from English; CheckLeftInEnglish
    // compares those texts instead.
    if (!ownLetter && scripts->own != Bits(Script::kLatin) && WordCount(texts[i]) > kMostWordsLeftInEnglish) {
      report("has no letter of the " + std::string(scripts->name) + " script of '" + std::string(code) + "'");
    }
  }
  return problems;
}

std::vector<TextProblem> CheckLeftInEnglish(std::string_view file, std::string_view code,
                                            const std::vector<std::string>& english,
                                            const std::vector<std::string>& translation) {
  std::vector<TextProblem> problems;
  // English would match itself in every row.
  if (code == LanguageCode(kDefaultLanguage)) return problems;
  const std::size_t rows = std::min(english.size(), translation.size());
  for (std::size_t i = 0; i < rows; ++i) {
    const int id = static_cast<int>(i) + 1;
    // Only an exact match counts, so one changed character is enough to pass. The word limit is
    // applied to the English text, which is the same text at that point.
    if (translation[i] != english[i] || MayReadAsEnglish(id) || WordCount(english[i]) <= kMostWordsLeftInEnglish) {
      continue;
    }
    problems.push_back({std::string(file), id, "reads exactly as English; translate it"});
  }
  return problems;
}

std::vector<TextProblem> CheckTranslation(std::string_view file, std::string_view code,
                                          const std::vector<std::string>& english,
                                          const std::vector<std::string>& translation) {
  std::vector<TextProblem> problems = CompareWithEnglish(file, english, translation);
  // The list holds its elements as constants, so each result is copied into found before it is
  // appended.
  for (auto found : {CheckBlankTexts(file, translation), CheckScript(file, code, translation),
                     CheckLeftInEnglish(file, code, english, translation)}) {
    problems.insert(problems.end(), found.begin(), found.end());
  }
  // Groups the problems by text id. The stable sort keeps the order of the checks within one id:
  // numbers, markup, twins, blanks, script, then texts left in English.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const TextProblem& a, const TextProblem& b) { return a.line < b.line; });
  return problems;
}

std::vector<TextProblem> CheckTextFolder(const std::filesystem::path& folder) {
  std::vector<TextProblem> problems;
  std::error_code ec;
  // The error code makes a missing or unreadable path come back as false instead of an exception.
  if (!std::filesystem::is_directory(folder, ec)) {
    problems.push_back({folder.string(), 0, "no such folder"});
    return problems;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order; sorting makes two runs over the same files report
  // alike.
  std::sort(files.begin(), files.end());

  // Translations wait until all files are read, because names such as "ar.tsv" and "de.tsv" sort
  // before "en.tsv" and English is not known yet at that point.
  std::vector<std::string> english;
  struct Translation {
    std::string name;
    std::string code;
    std::vector<std::string> texts;
  };
  std::vector<Translation> translations;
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
    // A file with parse problems goes no further, so the later checks see only complete lists. The
    // loop continues, and one bad file does not hide the problems of the others.
    if (!file.Valid()) {
      problems.insert(problems.end(), file.problems.begin(), file.problems.end());
      continue;
    }
    // English is the yardstick, so it gets only the checks that need no second text.
    if (code == LanguageCode(kDefaultLanguage)) {
      for (auto found :
           {CheckTwinRows(name, file.texts), CheckBlankTexts(name, file.texts), CheckScript(name, code, file.texts)}) {
        problems.insert(problems.end(), found.begin(), found.end());
      }
      // Moved last, after the checks above have read the texts.
      english = std::move(file.texts);
    } else {
      translations.push_back({name, code, std::move(file.texts)});
    }
  }
  // Reached when en.tsv is absent, unreadable or failed to parse. Problems found so far are still
  // returned, but no translation is compared.
  if (english.empty()) {
    problems.push_back(
        {(folder / "en.tsv").string(), 0, "English is missing or faulty; translations are checked against it"});
    return problems;
  }
  // Only languages that have a file come this far; a listed language without one adds no problem.
  for (const Translation& translation : translations) {
    auto found = CheckTranslation(translation.name, translation.code, english, translation.texts);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  return problems;
}

}  // namespace fh::game
