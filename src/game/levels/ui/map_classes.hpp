// The node classes of the maps and their panels, for the game's template library.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterMapClasses(engine::Templates& templates);

}  // namespace fh::game
