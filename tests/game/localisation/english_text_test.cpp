// The repository's own language files: English word for word where the game depends on it, and every
// file present through the content check that ./check runs.
#include <gtest/gtest.h>

#include <set>

#include "game/localisation/content_check.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "text_fixture.hpp"

namespace fh::game {
namespace {

// The language is never chosen here, so the lookups read column 1, which the base set-up's reset
// leaves current.
class RepositoryTexts : public testing::LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    // The installed context points at this very member, so assigning to it in place changes what
    // the context serves without installing it again.
    assets = engine::Assets({FH_SOURCE_ASSETS});
  }
  static std::string_view Text(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }
};

TEST_F(RepositoryTexts, EnglishHoldsTheTextsTheGameNames) {
  struct Case {
    int id;
    std::string_view text;
  };
  const Case cases[] = {
      {1, "Play Game"},
      {3, "Language"},
      {13, "Left"},
      {33, "Gather at least 300 Gems to open the piggy bank and collect all that is inside."},
      {55, "Reach level"},
      {56, "to open"},
      {88, "Player"},
      {195, "The Fernhollow has been busy"},
      {250, "Watch an ad for double points"},
      {251, "Watch Ad"},
      {276, "Tap cubes next to WATERMELON  to collect WATERMELON DISH down!"},
      {304, "cards from game table"},
      {343, "Turnover"},
      {349, "Add 5 cards"},
      {350, "test"},
      {359, "test"},
      {375, "Loading"},
      {390, "Start"},
      {391, "There used to be a beautiful farm by the river."},
      {394, "Help the panda to restore the Fernhollow to its former glory!"},
      {430, "Win 100,000 coins"},
      {439, "Using free Joker!"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.id), c.text) << c.id;
  // Rows that say the same in English, each kept under its own id.
  const std::pair<int, int> twins[] = {{20, 38}, {24, 49}, {9, 60}, {110, 111}, {199, 201}, {308, 311}, {402, 410}};
  // Each pair is compared with itself and not with a literal: rewording both rows alike passes,
  // rewording one fails.
  for (const auto& [id, twin] : twins) EXPECT_EQ(Text(id), Text(twin)) << id;
}

TEST_F(RepositoryTexts, RivalNamesJoinTheirPartsWithANoBreakSpace) {
  // In UTF-8 this is two bytes, so it is searched for as a string and its size() is 2.
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  std::set<std::string_view> names;
  for (int id = 120; id <= 179; ++id) {
    const std::string_view name = Text(id);
    const auto cut = name.find(kNoBreakSpace);
    // This must stop the test: with npos the sum below would wrap round to 1 and the check on the
    // second part could pass.
    ASSERT_NE(cut, std::string_view::npos) << id;
    EXPECT_GT(cut, 0u) << id;
    // Something has to follow the space. With one letter on each side the name has 4 bytes and the
    // cut is 1, so 3 < 4 holds; without the second letter it is 3 < 3 and fails.
    EXPECT_LT(cut + kNoBreakSpace.size(), name.size()) << id;
    EXPECT_EQ(name.find(' '), std::string_view::npos) << id;
    names.insert(name);
  }
  // Ids 120 to 179 are 60 rows and the set drops repeats, so a smaller size means two ids share a
  // name.
  EXPECT_EQ(names.size(), 60u);
  // The first id after the range has an ordinary space, which pins where the names end.
  EXPECT_EQ(Text(180).find(kNoBreakSpace), std::string_view::npos);
  EXPECT_NE(Text(180).find(' '), std::string_view::npos);
}

TEST(TextContent, EveryLanguageFileInTheRepositoryPasses) {
  const std::vector<TextProblem> problems = CheckTextFolder(std::filesystem::path(FH_SOURCE_ASSETS) / "text");
  for (const TextProblem& problem : problems) ADD_FAILURE() << problem.ToString();
}

}  // namespace
}  // namespace fh::game
