/*
 * Checks the rules a translated text table must meet: numbers and markup as in English, twin rows
 * alike, letters of the right script, known file names and valid escapes. Most tests build a full
 * column of sample texts and swap in one row, so that a reported problem can be traced to that
 * row's id. The folder tests write whole files to a temporary folder and read the combined report,
 * whose order they rely on.
 */
#include "game/localisation/content_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/localisation/language_columns.hpp"
#include "text_fixture.hpp"

namespace fh::game {
namespace {

using testing::SampleFile;
using testing::SampleText;
using testing::TempFolder;
using testing::TextFileContent;

// Builds a column with one text per id, in id order. Only the row changedId is replaced; callers
// that leave it out want the samples throughout.
std::vector<std::string> Texts(std::string_view language, int changedId = 0, std::string changed = {}) {
  std::vector<std::string> texts;
  for (int id = kFirstTextId; id <= kLastTextId; ++id) {
    texts.push_back(id == changedId ? changed : SampleText(language, id));
  }
  return texts;
}

TEST(ContentCheck, ATranslationKeepsTheNumbersAndMarkupOfEnglish) {
  struct Case {
    const char* english;
    const char* translation;
    bool good;
  };
  // Numbers are compared by value, not by spelling: comma, dot, narrow space and Arabic digits all
  // give 100000, while 10.000 is 10000 and fails. Their order is free, so 5～2 matches 2-5, but a
  // missing 5 does not. A number, tag or placeholder that English lacks fails as well, whereas a
  // line break may be added.
  const Case cases[] = {
      {"Win 100,000 coins", "100.000 Münzen gewinnen", true},
      {"Win 100,000 coins", "Gagnez 100\u202F000 pièces", true},
      {"Win 100,000 coins", "اربح ١٠٠٬٠٠٠ عملة", true},
      {"Win 100,000 coins", "Gana 10.000 monedas", false},
      {"2-5 stars", "5～2 星", true},
      {"2-5 stars", "2 estrellas", false},
      {"Collect x2", "Sammle doppelt", false},
      {"Play", "Spielen 1", false},
      {"Play", "<color=#FF0000>Spielen</color>", false},
      {"Play", "Jugar {0}", false},
      {"Play", "line one\nline two", true},
  };
  for (const Case& c : cases) {
    // The same row is replaced in both columns, so the remaining rows are matching samples and a
    // problem can only belong to row 430.
    const auto problems = CompareWithEnglish("de.tsv", Texts("en", 430, c.english), Texts("de", 430, c.translation));
    EXPECT_EQ(problems.empty(), c.good) << c.english << " / " << c.translation;
    for (const TextProblem& problem : problems) EXPECT_EQ(problem.line, 430) << problem.ToString();
  }
}

TEST(ContentCheck, TwinRowsReadTheSame) {
  // The new wording still contains 308, so the number check has nothing to report and the twin
  // rule alone speaks.
  const auto problems = CompareWithEnglish("ru.tsv", Texts("en"), Texts("ru", 311, "ru text 308, but worded anew"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].ToString(), "ru.tsv:311: must read the same as id 308 in every language");
  // The twin check needs a single column, so it holds for English too.
  EXPECT_EQ(CheckTwinRows("en.tsv", Texts("en", 355, "best")).size(), 1u);
}

TEST(ContentCheck, AFolderNeedsEnglishKnownNamesAndSoundFiles) {
  TempFolder folder;
  folder.Write("de.tsv", SampleFile("de"));
  auto problems = CheckTextFolder(folder.Path());
  // Without English there is nothing to compare with, and the folder yields this one problem
  // instead of one per row.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("English is missing"), std::string::npos);

  folder.Write("en.tsv", SampleFile("en"));
  EXPECT_TRUE(CheckTextFolder(folder.Path()).empty());

  folder.Write("xx.tsv", SampleFile("xx"));
  // The file receives a backslash followed by z in row 77, an escape the reader does not know.
  folder.Write("it.tsv",
               TextFileContent([](int id) { return id == 77 ? std::string("a\\zb") : SampleText("it", id); }));
  folder.Write("README.md", "not a language");
  problems = CheckTextFolder(folder.Path());
  // README.md adds no problem. xx.tsv was written before it.tsv but is reported after it, so the
  // result does not follow the order of writing.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].ToString(),
            (folder.Path() / "it.tsv").string() + ":77: unknown escape \\z (only \\n, \\t and \\\\ exist)");
  EXPECT_EQ(problems[1].ToString(),
            (folder.Path() / "xx.tsv").string() + ": 'xx' is not one of the table's language codes");
}

TEST(ContentCheck, ATranslationFailsOnEachKindOfFault) {
  struct Case {
    const char* code;
    int id;
    const char* english;
    const char* translation;
    const char* problem;  // part of the one message expected, or nothing for a good text
  };
  // One foreign letter inside a Polish text is enough to fail, and so is a Russian text without a
  // single Cyrillic letter. An unchanged English sentence is refused, but a two-word term, a
  // rival's name or the name in row 328 may stay as it is.
  const Case cases[] = {
      {"es", 430, "Win 100,000 coins", "Gana 100.000 monedas", nullptr},
      {"es", 430, "Win 100,000 coins", "Gana monedas", "numbers differ"},
      {"de", 5, "Back to menu", " \t ", "nothing but blanks"},
      {"pl", 5, "Back to menu", "Powrót do шкафу", "'ш' (U+0448), a letter of Cyrillic, not of the Latin script"},
      {"ru", 5, "Back to menu", "Back to the main menu", "no letter of the Cyrillic script"},
      {"zh", 5, "Back to menu", "返回选单", "simplified character"},
      {"it", 300, "Watch a video to play on", "Watch a video to play on", "reads exactly as English"},
      {"ja", 300, "Watch a video to play on", "Watch a video to play on", "reads exactly as English"},
      {"it", 31, "Piggy Bank", "Piggy Bank", nullptr},                     // two words may be a kept term
      {"fr", 120, "Oliver\u00A0Hartley", "Oliver\u00A0Hartley", nullptr},  // rival names may stay
      {"tr", 328, "Fernhollow", "Fernhollow", nullptr},
  };
  for (const Case& c : cases) {
    const std::string file = std::string(c.code) + ".tsv";
    const auto problems =
        CheckTranslation(file, c.code, Texts("en", c.id, c.english), Texts(c.code, c.id, c.translation));
    if (c.problem == nullptr) {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(problems.empty()) << c.code << " " << c.translation << ": " << problems.front().ToString();
      // Good texts end here, because the search below needs a message part that is not null.
      continue;
    }
    // Stops the test on an empty list, since the last check's message reads problems[0].
    ASSERT_FALSE(problems.empty()) << c.code << " " << c.translation;
    for (const TextProblem& problem : problems) EXPECT_EQ(problem.line, c.id) << problem.ToString();
    const auto mentions = [&](const TextProblem& p) { return p.message.find(c.problem) != std::string::npos; };
    // A text may break more than one rule, so it is enough that one of its problems carries the
    // expected words.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), mentions)) << problems[0].ToString();
  }
}

TEST(ContentCheck, EachLanguageKeepsToItsScript) {
  struct Case {
    const char* code;
    const char* text;
    bool good;
  };
  // Accents, quotation marks, currency signs and emoji pass in Latin languages, but the
  // ideographic full stop U+3002 fails like a foreign letter. Cyrillic languages accept short
  // Latin terms such as OK or Wild Card, while three Latin words in Serbian fail. Related scripts
  // stay apart: Bengali fails for Hindi, kana for Chinese, Hangul for Japanese. Arabic digits pass
  // in Arabic but not in Vietnamese.
  const Case cases[] = {
      {"es", "¡Ya casi! ¿Otra vez?", true},
      {"de", "„Größer“ – 100\u00A0€", true},
      {"fr", "Joue\u00A0! « Super »", true},
      {"pt", "Você ganhou ª º", true},
      {"ro", "Câștigă în țară", true},
      {"tr", "Işık ğüşöç İ", true},
      {"vi", "Chơi ngay, bạn ơi!", true},
      {"pl", "Zażółć gęślą jaźń", true},
      {"en", "Play 😀 ✔", true},
      {"it", "Gioca ora 今", false},
      {"it", "Gioca ora\u3002", false},
      {"de", "Spiel \u05D0", false},
      {"vi", "Chơi ١٠", false},
      {"ru", "Играть OK", true},
      {"ru", "Wild Card", true},
      {"sr", "Играј сада", true},
      {"sr", "Igraj sada odmah", false},
      {"bg", "Играй ελα", false},
      {"el", "Παίξε τώρα Fernhollow", true},
      {"el", "Παίξε тепер", false},
      {"ja", "ゲームをプレイ！ 々", true},
      {"ja", "게임", false},
      {"ko", "게임 시작！", true},
      {"zh", "開始遊戲，贏得金幣！", true},
      {"zh", "ゲーム", false},
      {"ar", "العب الآن ١٠٠", true},
      {"fa", "بازی کن", true},
      {"ur", "کھیلیں ۱۰", true},
      {"hi", "खेलें।", true},
      {"hi", "খেলুন", false},
      {"th", "เล่นเลย", true},
      {"th", "เล่น ゲーム", false},
  };
  for (const Case& c : cases) {
    // This check takes one column and no English, so numbers and copied wording play no part here.
    const auto problems = CheckScript(std::string(c.code) + ".tsv", c.code, Texts(c.code, 7, c.text));
    EXPECT_EQ(problems.empty(), c.good) << c.code << " " << c.text;
    for (const TextProblem& problem : problems) EXPECT_EQ(problem.line, 7) << problem.ToString();
  }
  // A language code added to the table without a script entry fails here; an unknown code yields
  // no value.
  for (std::string_view code : kLanguageCodes) EXPECT_TRUE(ScriptsOf(code).has_value()) << code;
  EXPECT_FALSE(ScriptsOf("xx").has_value());
}

TEST(ContentCheck, AFolderReportsFaultsOfEveryTranslation) {
  TempFolder folder;
  const auto english = [](int id) {
    return id == 12    ? std::string("1 star")
           : id == 300 ? std::string("Watch 300 videos to play on")
                       : SampleText("en", id);
  };
  folder.Write("en.tsv", TextFileContent(english));
  // Spanish copies English in rows 12 and 300. The two words "1 star" are let through, so only the
  // sentence in row 300 is reported.
  folder.Write("es.tsv",
               TextFileContent([&](int id) { return id == 12 || id == 300 ? english(id) : SampleText("es", id); }));
  folder.Write("uk.tsv", TextFileContent([](int id) {
                 // Row 12 loses the 1 but is proper Cyrillic; row 13 keeps its 13 but holds a Han
                 // letter. Each row therefore breaks one rule and gives one problem.
                 return id == 12 ? std::string("зірка") : id == 13 ? std::string("uk 日 13") : SampleText("uk", id);
               }));
  const auto problems = CheckTextFolder(folder.Path());
  ASSERT_EQ(problems.size(), 3u);
  // Problems from a folder check carry the full path, so the expected prefix is built from the
  // folder.
  const auto at = [&](const char* file, int line) {
    return (folder.Path() / file).string() + ":" + std::to_string(line);
  };
  EXPECT_EQ(problems[0].ToString(), at("es.tsv", 300) + ": reads exactly as English; translate it");
  EXPECT_EQ(problems[1].ToString(), at("uk.tsv", 12) + ": numbers differ from English (English: 1; here: none)");
  EXPECT_EQ(problems[2].ToString(),
            at("uk.tsv", 13) + ": holds '日' (U+65E5), a letter of Han, not of the Cyrillic script of 'uk'");
}

}  // namespace
}  // namespace fh::game
