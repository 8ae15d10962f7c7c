// The player's name in any script: cut at 18 whole characters as a reader counts them, never inside one.
#include <gtest/gtest.h>

#include <string>

#include "../core/core_fixture.hpp"
#include "engine/utf8.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/name_field.hpp"

namespace fh::game {
namespace {

class NameInScripts : public CoreFixture {
 protected:
  static std::string Times(std::string_view unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
  }
};

struct ScriptCase {
  const char* script;
  std::string character;  // one character as a reader sees it, of several code points
};
const ScriptCase kCases[] = {
    {"Arabic letter with its vowel marks", "\u0628\u064E\u0651"},       // beh, fatha, shadda
    {"Hindi consonant with vowel sign", "\u0915\u093F"},                // ka, sign i
    {"Hindi syllable with nasal mark", "\u0939\u0948\u0902"},           // ha, sign ai, anusvara
    {"Thai consonant with vowel and tone mark", "\u0E01\u0E35\u0E48"},  // ko kai, sara ii, mai ek
    {"Japanese kana with a combining voicing mark", "\u304B\u3099"},    // ka + dakuten
    {"emoji with a skin tone", "\U0001F44D\U0001F3FD"},                 // thumbs up, medium
    {"emoji family joined by zero-width joiners", "\U0001F469\u200D\U0001F469\u200D\U0001F467"},
    {"flag of two regional letters", "\U0001F1EF\U0001F1F5"},
    {"Latin letter with a combining diaeresis", "e\u0308"},
};

TEST_F(NameInScripts, AStoredNameKeepsEighteenWholeCharacters) {
  for (const ScriptCase& c : kCases) {
    ASSERT_EQ(engine::CountCharacters(c.character), 1u) << c.script;
    EXPECT_TRUE(ApplyNameInput(Times(c.character, 25))) << c.script;
    EXPECT_EQ(UserLevelModel::Instance().Name(), Times(c.character, 18)) << c.script;
    // The 18th character straddles a code-point cut: it is kept whole.
    EXPECT_TRUE(ApplyNameInput(Times("a", 17) + c.character + "bc")) << c.script;
    EXPECT_EQ(UserLevelModel::Instance().Name(), Times("a", 17) + c.character) << c.script;
  }
  // Names as people write them, under the limit: kept as typed.
  for (const std::string name :
       {"\u0644\u064E\u064A\u0652\u0644\u064E\u0649 7", "\u0905\u0928\u093F\u0924\u093E",
        "\u0E2A\u0E21\u0E28\u0E31\u0E01\u0E14\u0E34\u0E4C", "\u3072\u306A\u305F\u685C", "Ana \U0001F98A\U0001F33B"}) {
    EXPECT_TRUE(ApplyNameInput(name));
    EXPECT_EQ(UserLevelModel::Instance().Name(), name);
  }
}

// Typed one code point at a time, as a keyboard sends marks after their letter: a mark still joins the last
// letter at the limit, a new letter does not start, and backspace takes the whole character off.
TEST_F(NameInScripts, TheFieldCountsWholeCharactersWhileTyping) {
  for (const ScriptCase& c : kCases) {
    NameField field("Field");
    field.maxLength = kNameMaxCharacters;
    field.OnFocusChanged(true);
    for (int i = 0; i < 20; ++i) {
      std::string_view rest = c.character;
      while (!rest.empty()) {
        std::size_t n = 1;
        while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) ++n;
        field.OnTextInput(rest.substr(0, n));
        rest.remove_prefix(n);
      }
    }
    EXPECT_EQ(field.Text(), Times(c.character, 18)) << c.script;
    field.OnTextKey(engine::TextKey::Backspace);
    EXPECT_EQ(field.Text(), Times(c.character, 17)) << c.script;
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });
    field.OnFocusChanged(false);
    EXPECT_EQ(ended, Times(c.character, 17)) << c.script;
  }
}

}  // namespace
}  // namespace fh::game
