// The engine's names the boards' rules are written with, for the boards' own source files (card_board.cpp,
// board_pairs/, board_tripeaks/); no header includes it, so the names stay out of the rest of the game.
#pragma once
#include "engine/ease.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"

namespace fh::game {

using engine::Ease;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

}  // namespace fh::game
