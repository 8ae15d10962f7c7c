/*
 * Checks how the current language is picked, stored under "lang" and read back. On a first launch
 * a device locale is turned into a column and stored; a later start reads that column again, and
 * column 1 stands in for whatever cannot be used. The language state is static, so the fixture
 * resets it around each test, while the preferences belong to the fixture and outlive a reset made
 * inside a test.
 */
#include "game/localisation/language.hpp"

#include <gtest/gtest.h>

#include "game/localisation/device_language.hpp"
#include "text_fixture.hpp"

namespace fh::game {
namespace {

using LanguageState = testing::LocalisationTest;

TEST_F(LanguageState, InitReadsTheStoredChoiceAndMendsAMalformedOne) {
  struct Case {
    std::optional<int> stored;
    // A string under the same key, to show that a value of the wrong type counts as malformed: "7"
    // gives 1, while the integer 7 gives 7.
    const char* storedText;
    int expected;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, 1}, {7, nullptr, 7},  {27, nullptr, 27},      {1, nullptr, 1}, {0, nullptr, 1},
      {28, nullptr, 1},           {-3, nullptr, 1}, {std::nullopt, "7", 1},
  };
  int raised = 0;
  Action<>::Subscription listener = Language::languageChangeAction.Subscribe([&] { ++raised; });
  for (const Case& c : cases) {
    prefs.DeleteAll();
    if (c.stored) prefs.SetInt("lang", *c.stored);
    if (c.storedText) prefs.SetString("lang", c.storedText);
    // No row expects 5, so an Init that left the old value standing would fail on every row.
    Language::currentLanguage = 5;
    Language::Init();
    EXPECT_EQ(Language::currentLanguage, c.expected) << (c.stored ? *c.stored : -999);
  }
  EXPECT_EQ(raised, 0);
}

TEST_F(LanguageState, SetStoresEveryTimeAndRaisesNothing) {
  int raised = 0;
  Action<>::Subscription listener = Language::languageChangeAction.Subscribe([&] { ++raised; });
  Language::SetCurrentLangugae(11);
  EXPECT_EQ(Language::currentLanguage, 11);
  EXPECT_EQ(prefs.GetInt("lang", 0), 11);
  // With the key gone, a setter that skipped an unchanged language would leave the default 0 to be
  // read below.
  prefs.DeleteKey("lang");
  Language::SetCurrentLangugae(11);  // unchanged, written again
  EXPECT_EQ(prefs.GetInt("lang", 0), 11);
  EXPECT_EQ(raised, 0);
}

TEST_F(LanguageState, FirstLaunchTakesTheDeviceLanguage) {
  struct Case {
    const char* locale;
    int column;
  };
  // Letter case, separator and encoding do not matter: FR_ca gives 5, es-419 gives 2 and
  // de_DE.UTF-8 gives 7. In a list such as de:en the first entry decides. A script or region can
  // matter: zh_TW gives 10, but zh_CN gives 1.
  const Case cases[] = {
      {"de_DE", 7},
      {"de_DE.UTF-8", 7},
      {"pt_BR", 3},
      {"es-419", 2},
      {"FR_ca", 5},
      {"it_IT@euro", 27},
      {"uk_UA.UTF-8", 15},
      {"be_BY", 24},
      {"zh_TW", 10},
      {"zh_HK.UTF-8", 10},
      {"zh", 10},
      {"zh-Hant-CN", 10},
      {"de:en", 7},
      // A column in another script than the device's is not chosen.
      {"zh_CN", 1},
      {"zh_SG", 1},
      {"zh-Hans-TW", 1},
      {"sr_RS@latin", 1},
      {"sr-Latn-RS", 1},
      {"be_BY@latin", 1},
      // Offered in the picker only.
      {"hi_IN", 1},
      {"ur_PK", 1},
      {"fa_IR", 1},
      {"sr_RS", 1},
      {"sr-Cyrl-RS", 1},
      // No column of their own.
      {"sv_SE", 1},
      {"nl_NL", 1},
      {"en_US.UTF-8", 1},
      {"C", 1},
      {"POSIX", 1},
      {"", 1},
      {"ca_ES@valencia", 1},
      {"nb_NO", 1},
  };
  for (const Case& c : cases) {
    SetLocale(c.locale);
    // Each row has to be a first launch, without the column that the row before it stored.
    prefs.DeleteAll();
    Language::InitOnlyOnce();
    EXPECT_EQ(Language::currentLanguage, c.column) << c.locale;
    // The default 0 is no column, so this also shows that a fallback to 1 is written to the store.
    EXPECT_EQ(prefs.GetInt("lang", 0), c.column) << c.locale;
  }
  for (int column = 1; column <= kLanguageCount; ++column) {
    // These four columns can be chosen by hand but never from the device, so their own codes give
    // 1; the code of any other column leads back to that column.
    const bool pickerOnly = column == 9 || column == 14 || column == 16 || column == 18;
    EXPECT_EQ(ColumnForDeviceLocale(LanguageCode(column)), pickerOnly ? 1 : column) << LanguageCode(column);
  }
}

TEST_F(LanguageState, CleanUpDropsListenersAndTeardownStartsAfresh) {
  int raised = 0;
  Action<>::Subscription listener = Language::languageChangeAction.Subscribe([&] { ++raised; });
  Language::SetCurrentLangugae(19);
  Language::CleanUp();
  EXPECT_FALSE(listener.Active());
  Language::SetCurrentLangugae(20);  // a later choice still stores
  // Setting a language raises nothing by itself, so only a direct raise can show that the listener
  // is gone.
  Language::languageChangeAction.Raise();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Language::currentLanguage, 20);
  EXPECT_EQ(prefs.GetInt("lang", 0), 20);

  // A second game in the same process starts like a fresh one: column 1 until the stored choice is read.
  SingletonRegistry::ResetAll();
  // The reset touches the static state and not the store, so 20 is still there for Init to find.
  EXPECT_EQ(Language::currentLanguage, 1);
  Language::Init();
  EXPECT_EQ(Language::currentLanguage, 20);
}

}  // namespace
}  // namespace fh::game
