#include "game/core/game_boot.hpp"

#include <algorithm>
#include <exception>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/label.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/scene_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/template_classes.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/ui/save_warning.hpp"

namespace fh::game {
namespace {

// Carries background scene loads along, once a frame, from the kept root.
class SceneLoader : public engine::Node {
 public:
  SceneLoader() : Node("SceneLoader") {}
  void Update(float) override { SceneManager::Pump(); }
};

bool g_quit = false;

// Files without which the game cannot show its first screen; each is looked for in every asset folder.
constexpr const char* kEssentialAssets[] = {"art/start_sky.svg", "art/logo_word.svg", "rigs/logo.xml",
                                            "templates/pieces/button.xml"};

std::optional<std::string> MissingAsset() {
  const engine::Assets& assets = *engine::Ctx().assets;
  for (const char* name : kEssentialAssets) {
    if (assets.Find(name)) continue;
    std::string where;
    for (const auto& root : assets.Roots()) where += (where.empty() ? "" : ", ") + root.string();
    return std::string("missing game file ") + name + " (looked in: " + (where.empty() ? "no asset folder" : where) +
           ")";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Boot(const Settings& settings) {
  g_quit = false;
  if (auto missing = MissingAsset()) return missing;
  CurrentSettings() = settings;
  // Labels that show a text id read it here, and again whenever the player picks another language.
  engine::Label::TextLookup() = [](int id) { return std::string(MultiLanguageSolitaire::GetLanguageStringById(id)); };
  engine::Label::TextLanguage() = [] { return std::string(LanguageTag(Language::currentLanguage)); };
  Language::languageChangeAction.Add([] { engine::Label::TextsChanged(); });
  if (auto* templates = engine::Ctx().templates) {
    RegisterTemplateClasses(*templates);
    SetTemplateHooks(*templates);
  }
  try {
    RegisterScenes();
    engine::World::Current().KeptRoot().AddChild<SceneLoader>();
    SaveWarning::SetProblem(false);
    engine::World::Current().KeptRoot().AddChild<SaveWarning>();
    SceneManager::Load("scene_start");
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

void Shutdown() {
  SceneManager::Reset();
  SingletonRegistry::ResetAll();
}

void OnHostMessage(const platform::HostMessage& message) { DeliverHostMessage(message); }
void OnResume(double secondsAway) {
  // The platform's figure is cut to what a whole number can carry; no figure (NaN) is no time away.
  const double seconds = secondsAway > 0.0 ? std::min(secondsAway, 1e15) : 0.0;
  DeliverHostMessage({"NotifyOnResume", std::to_string(static_cast<long long>(seconds))});
}
bool QuitRequested() { return g_quit; }
void OnSaveProblem(bool failing) { SaveWarning::SetProblem(failing); }
void RequestQuit() { g_quit = true; }

}  // namespace fh::game
