// The farm's node classes, for the templates.
#pragma once
#include "engine/template.hpp"

namespace fh::game {
void RegisterFarmClasses(engine::Templates& templates);
}  // namespace fh::game
