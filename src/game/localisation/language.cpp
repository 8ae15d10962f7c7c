/*
 * Keeps the current text column in step with its stored preference. Init takes the column from the
 * preferences, while InitOnlyOnce works it out from the device locale and stores it through
 * SetCurrentLangugae. Both paths register the teardown reset before they touch the column.
 */
#include "game/localisation/language.hpp"

#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/localisation/device_language.hpp"

namespace fh::game {
namespace {
constexpr const char* kLanguageKey = "lang";
bool g_resetRegistered = false;
}  // namespace

void Language::Init() {
  RegisterReset();
  const int stored = engine::Ctx().prefs->GetInt(kLanguageKey, kDefaultLanguage);
  // The game writes only 1 to 27; anything else came from outside and must not index past the table.
  currentLanguage = IsLanguageColumn(stored) ? stored : kDefaultLanguage;
}

void Language::InitOnlyOnce() { SetCurrentLangugae(ColumnForDeviceLocale(engine::Ctx().locale)); }

void Language::SetCurrentLangugae(int cur) {
  RegisterReset();
  currentLanguage = cur;
  engine::Ctx().prefs->SetInt(kLanguageKey, cur);
}

void Language::CleanUp() { languageChangeAction.Clear(); }

void Language::Reset() {
  currentLanguage = kDefaultLanguage;
  languageChangeAction.Clear();
}

void Language::RegisterReset() {
  if (g_resetRegistered) return;
  g_resetRegistered = true;
  SingletonRegistry::Add([] {
    Reset();
    // Cleared so that the first Init or SetCurrentLangugae after a teardown registers the reset
    // again.
    g_resetRegistered = false;
  });
}

}  // namespace fh::game
