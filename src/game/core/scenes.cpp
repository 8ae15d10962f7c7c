#include "game/core/scenes.hpp"

#include "engine/context.hpp"
#include "engine/template.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_manager.hpp"

namespace fh::game {
namespace {

// A scene's tree, from its template (templates/scenes/NAME.xml): built detached, so nothing in it runs yet.
std::unique_ptr<engine::Node> FromTemplate(const char* name) { return engine::Ctx().templates->Build(name); }

std::unique_ptr<engine::Node> BuildGameScene() { return std::make_unique<GameManager>(); }

}  // namespace

void RegisterScenes() {
  SceneManager::Register("scene_start", [] { return FromTemplate("scenes/scene_start"); });
  SceneManager::Register("scene_story", [] { return FromTemplate("scenes/scene_story"); });
  SceneManager::Register("scene_game", BuildGameScene);
}

}  // namespace fh::game
