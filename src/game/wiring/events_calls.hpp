// What the events' panels ask of the board: the board in play, so a prize stays tied to the board it was won
// on, and cards added to its stock. Defined once, in events_calls.cpp.
#pragma once
#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace fh::game::wiring {

[[nodiscard]] engine::Handle<engine::Node> BoardInPlay();  // empty without one
void AddCardsToBoardInPlay(int count);                     // nothing without one

}  // namespace fh::game::wiring
