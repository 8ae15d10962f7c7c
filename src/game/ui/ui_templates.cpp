/*
 * Returns the context's template library while there is one, otherwise a library built at first
 * need and kept.
 */
#include "game/ui/ui_templates.hpp"

#include <string>

#include "engine/assets.hpp"
#include "engine/button.hpp"
#include "engine/context.hpp"
#include "game/core/template_classes.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

UiTemplateLibrary::UiTemplateLibrary() {
  // Buttons speak through the game's effect player.
  if (!engine::Button::SoundHook()) engine::Button::SoundHook() = [](const std::string& clip) { PlayUiEffect(clip); };
}

engine::Templates& UiTemplateLibrary::Templates() {
  // Checked at each call, so a context library that appears later takes over from own_.
  if (engine::Templates* live = engine::Ctx().templates) return *live;
  if (!own_) {
    // A copy, so the move below leaves the context's assets intact.
    engine::Assets assets = engine::Ctx().assets ? *engine::Ctx().assets : engine::Assets::Standard(std::nullopt);
    own_ = std::make_unique<engine::Templates>(std::move(assets));
    RegisterTemplateClasses(*own_);
    SetTemplateHooks(*own_);
  }
  return *own_;
}

}  // namespace fh::game
