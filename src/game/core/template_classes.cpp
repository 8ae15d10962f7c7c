/*
 * Connects the template system to the game: node classes are registered under their names, and
 * hooks answer whether a sound or text exists and what a text says.
 */
#include "game/core/template_classes.hpp"

#include <string>

#include "engine/context.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/start_scene.hpp"
#include "game/core/story_scene.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/localisation/text_file.hpp"
#include "game/ui/backdrop.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {

void RegisterTemplateClasses(engine::Templates& templates) {
  templates.Register<Loading>("Loading");
  templates.Register<LoaingText>("LoaingText");
  templates.Register<Story>("Story");
  templates.Register<LogoController>("LogoController");
  RegisterGameClasses(templates);
}

void SetTemplateHooks(engine::Templates& templates) {
  // A clip exists when its score is in the repository or its rendering is among the assets.
  templates.hooks.soundExists = [](std::string_view clip) {
    // The context is read at each call, so the assets need to be in place by the first sound
    // check, not when the hooks are set.
    const auto& assets = *engine::Ctx().assets;
    const std::string name(clip);
    return assets.Find("sound/" + name + ".wav").has_value() ||
           assets.Find("sound/scores/" + name + ".score").has_value();
  };
  templates.hooks.textExists = [](int id) { return id >= kFirstTextId && id <= kLastTextId; };
  templates.hooks.textLookup = [](int id) -> std::optional<std::string> {
    // This returns a value for every id; telling a bad id apart is left to textExists.
    return std::string(MultiLanguageSolitaire::GetLanguageStringById(id));
  };
}

}  // namespace fh::game
