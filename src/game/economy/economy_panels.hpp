// The economy's panels and displays as template classes.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterEconomyPanels(engine::Templates& t);

}  // namespace fh::game
