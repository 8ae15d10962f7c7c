#include "game/ui/ui_templates.hpp"

#include <string>

#include "engine/assets.hpp"
#include "engine/button.hpp"
#include "engine/context.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/localisation/text_file.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

UiTemplateLibrary::UiTemplateLibrary() {
  engine::Assets assets = engine::Ctx().assets ? *engine::Ctx().assets : engine::Assets::Standard(std::nullopt);
  templates_ = std::make_unique<engine::Templates>(std::move(assets));
  RegisterGameClasses(*templates_);
  SetGameTemplateHooks(*templates_);
  // Buttons speak through the game's effect player.
  if (!engine::Button::SoundHook()) engine::Button::SoundHook() = [](const std::string& clip) { PlayUiEffect(clip); };
}

void SetGameTemplateHooks(engine::Templates& templates) {
  templates.hooks.soundExists = [](std::string_view clip) {
    if (!engine::Ctx().assets) return true;
    const std::string name(clip);
    return engine::Ctx().assets->Find("sound/" + name + ".wav").has_value() ||
           engine::Ctx().assets->Find("sound/scores/" + name + ".score").has_value();
  };
  templates.hooks.textExists = [](int id) { return id >= kFirstTextId && id <= kLastTextId; };
  templates.hooks.textLookup = [](int id) -> std::optional<std::string> {
    return std::string(MultiLanguageSolitaire::GetLanguageStringById(id));
  };
}

}  // namespace fh::game
