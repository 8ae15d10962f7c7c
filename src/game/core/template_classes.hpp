// What the game teaches the template system: its own node classes, and how to tell a sound, a text id or a
// piece of art exists, so a template that names a missing one fails with its file and line.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterTemplateClasses(engine::Templates& templates);
void SetTemplateHooks(engine::Templates& templates);

}  // namespace fh::game
