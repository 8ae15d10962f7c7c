// The node classes that the templates of the screens around a level name.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterLevelFlowClasses(engine::Templates& templates);

}  // namespace fh::game
