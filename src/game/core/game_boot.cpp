#include "game/core/game_boot.hpp"

#include <exception>

#include "engine/context.hpp"
#include "engine/label.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/scene_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/template_classes.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {
namespace {

// Carries background scene loads along, once a frame, from the kept root.
class SceneLoader : public engine::Node {
 public:
  SceneLoader() : Node("SceneLoader") {}
  void Update(float) override { SceneManager::Pump(); }
};

bool g_quit = false;

}  // namespace

std::optional<std::string> Boot(const Settings& settings) {
  g_quit = false;
  CurrentSettings() = settings;
  // Labels that show a text id read it here, and again whenever the player picks another language.
  engine::Label::TextLookup() = [](int id) { return std::string(MultiLanguageSolitaire::GetLanguageStringById(id)); };
  Language::languageChangeAction.Add([] { engine::Label::TextsChanged(); });
  if (auto* templates = engine::Ctx().templates) {
    RegisterTemplateClasses(*templates);
    SetTemplateHooks(*templates);
  }
  try {
    RegisterScenes(settings);
    engine::World::Current().KeptRoot().AddChild<SceneLoader>();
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
  DeliverHostMessage({"NotifyOnResume", std::to_string(static_cast<long long>(secondsAway))});
}
bool QuitRequested() { return g_quit; }
void RequestQuit() { g_quit = true; }

}  // namespace fh::game
