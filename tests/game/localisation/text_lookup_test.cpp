#include "game/localisation/multi_language_solitaire.hpp"

#include <gtest/gtest.h>

#include "game/localisation/text_table.hpp"
#include "text_fixture.hpp"

namespace fh::game {
namespace {

using testing::SampleFile;
using testing::SampleText;

class TextLookup : public testing::LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    folder.Write("text/en.tsv", SampleFile("en"));
    folder.Write("text/de.tsv", SampleFile("de"));
    std::string broken = SampleFile("fr");
    broken.erase(broken.find("\n120\t") + 1, broken.find("\n121\t") - broken.find("\n120\t"));
    folder.Write("text/fr.tsv", broken);
    TextTable::Instance().Clear();
    TextTable::Instance().Load(assets);
  }
  static std::string Lookup(int id) { return std::string(MultiLanguageSolitaire::GetLanguageStringById(id)); }
};

TEST_F(TextLookup, ReadsBothPartsOfTheTableAndNothingBeyond) {
  struct Case {
    int id;
    std::string text;
  };
  const Case cases[] = {
      {1, "en text 1"},
      {250, "en text 250"},
      {251, "en text 251"},
      {441, "en text 441"},
      {0, "en"},
      {442, ""},
      {600, ""},
      {601, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.id), c.text) << c.id;

  // The same text twice is the table's own text, not a copy.
  EXPECT_EQ(MultiLanguageSolitaire::GetLanguageStringById(3).data(),
            MultiLanguageSolitaire::GetLanguageStringFromArray(3).data());
}

TEST_F(TextLookup, FollowsTheCurrentLanguageWithoutFallback) {
  Language::currentLanguage = 7;
  EXPECT_EQ(Lookup(3), SampleText("de", 3));
  EXPECT_EQ(Lookup(439), SampleText("de", 439));
  EXPECT_EQ(Lookup(0), "de");

  // Italian has no file and French a faulty one: nothing shows, nothing breaks, and English is not used.
  Language::currentLanguage = 27;
  EXPECT_EQ(Lookup(3), "");
  EXPECT_EQ(Lookup(0), "it");
  Language::currentLanguage = 5;
  EXPECT_EQ(Lookup(3), "");
  Language::currentLanguage = 99;  // never written by the game; still no read outside the table
  EXPECT_EQ(Lookup(3), "");
  EXPECT_EQ(Lookup(0), "");

  const TextTable& table = TextTable::Instance();
  EXPECT_TRUE(table.HasLanguage(1));
  EXPECT_TRUE(table.HasLanguage(7));
  EXPECT_FALSE(table.HasLanguage(5));
  EXPECT_FALSE(table.HasLanguage(27));
}

TEST_F(TextLookup, ReportsFaultyAndMissingFilesByName) {
  ASSERT_EQ(reported.size(), 3u);
  EXPECT_EQ(reported[0], "text/fr.tsv:120: id 120 is missing before this line");
  EXPECT_EQ(reported[1], "text/fr.tsv: not loaded; fr shows no texts until it is fixed");
  EXPECT_NE(reported[2].find("no language file for es, pt, ar, ja, ko,"), std::string::npos) << reported[2];
  EXPECT_EQ(reported[2].find("de"), std::string::npos) << reported[2];
  EXPECT_EQ(TextTable::Instance().Problems().size(), 3u);
}

TEST_F(TextLookup, AReloadKeepsALanguageWhoseFileWentBad) {
  Language::currentLanguage = 7;
  EXPECT_EQ(Lookup(5), SampleText("de", 5));
  folder.Write("text/de.tsv", "1\tnur eine Zeile\n");
  folder.Write("text/fr.tsv", SampleFile("fr"));
  reported.clear();
  TextTable::Instance().Load(assets);
  EXPECT_EQ(Lookup(5), SampleText("de", 5));
  Language::currentLanguage = 5;
  EXPECT_EQ(Lookup(5), SampleText("fr", 5));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported[0], "text/de.tsv:2: ids 2 to 441 are missing at the end of the file");
}

// The program carries its texts: a fresh table reads the compiled files, with no context and no asset folder,
// and they are the readable files of the source tree, every language of them.
TEST_F(TextLookup, TheCompiledTextsAreTheSourceFilesAndNeedNoAssets) {
  SingletonRegistry::ResetAll();
  engine::UninstallContext();
  reported.clear();
  EXPECT_EQ(Lookup(1), "Play Game");
  EXPECT_TRUE(reported.empty()) << reported.front();
  const engine::Assets source({FH_SOURCE_ASSETS});
  for (int column = 1; column <= kLanguageCount; ++column) {
    const std::optional<std::string> file = source.Read(TextFileName(LanguageCode(column)));
    ASSERT_TRUE(file) << LanguageCode(column);
    const TextFile parsed = ParseTextFile(TextFileName(LanguageCode(column)), *file);
    ASSERT_TRUE(parsed.Valid()) << LanguageCode(column);
    for (int id = kFirstTextId; id <= kLastTextId; ++id)
      ASSERT_EQ(TextTable::Instance().Text(column, id), parsed.texts[static_cast<std::size_t>(id - 1)])
          << LanguageCode(column) << " " << id << ": the build's texts are older than the files";
  }
  engine::InstallContext({});  // for the fixture's teardown
}

}  // namespace
}  // namespace fh::game
