#include "game/localisation/content_check.hpp"

#include <gtest/gtest.h>

#include "text_fixture.hpp"

namespace fh::game {
namespace {

using testing::SampleFile;
using testing::SampleText;
using testing::TempFolder;
using testing::TextFileContent;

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
    const auto problems = CompareWithEnglish("de.tsv", Texts("en", 430, c.english), Texts("de", 430, c.translation));
    EXPECT_EQ(problems.empty(), c.good) << c.english << " / " << c.translation;
    for (const TextProblem& problem : problems) EXPECT_EQ(problem.line, 430) << problem.ToString();
  }
}

TEST(ContentCheck, TwinRowsReadTheSame) {
  const auto problems = CompareWithEnglish("ru.tsv", Texts("en"), Texts("ru", 311, "ru text 308, but worded anew"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].ToString(), "ru.tsv:311: must read the same as id 308 in every language");
  EXPECT_EQ(CheckTwinRows("en.tsv", Texts("en", 355, "best")).size(), 1u);
}

TEST(ContentCheck, AFolderNeedsEnglishKnownNamesAndSoundFiles) {
  TempFolder folder;
  folder.Write("de.tsv", SampleFile("de"));
  auto problems = CheckTextFolder(folder.Path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("English is missing"), std::string::npos);

  folder.Write("en.tsv", SampleFile("en"));
  EXPECT_TRUE(CheckTextFolder(folder.Path()).empty());

  folder.Write("xx.tsv", SampleFile("xx"));
  folder.Write("it.tsv",
               TextFileContent([](int id) { return id == 77 ? std::string("a\\zb") : SampleText("it", id); }));
  folder.Write("README.md", "not a language");
  problems = CheckTextFolder(folder.Path());
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].ToString(),
            (folder.Path() / "it.tsv").string() + ":77: unknown escape \\z (only \\n, \\t and \\\\ exist)");
  EXPECT_EQ(problems[1].ToString(),
            (folder.Path() / "xx.tsv").string() + ": 'xx' is not one of the table's language codes");
}

}  // namespace
}  // namespace fh::game
