// The events' node classes that templates may name.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterEventClasses(engine::Templates& t);

}  // namespace fh::game
