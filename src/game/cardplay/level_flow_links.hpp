// Puts the screens around a level in the game: their node classes for the templates, and their answers to
// the board's questions and to the host's video rewards.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterLevelFlowClasses(engine::Templates& templates);
// Fills the board's links, the host bridge's video handlers and the models' panel hooks. Idempotent.
void LinkLevelFlow();

}  // namespace fh::game
