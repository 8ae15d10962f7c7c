// The game's change callbacks use the engine's callback list.
#pragma once
#include "engine/action.hpp"

namespace fh::game {
using engine::Action;
}  // namespace fh::game
