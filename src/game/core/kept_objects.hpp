// The objects that live for the whole process, across scene loads: the game clock, the audio player and
// the host-message receiver. Each is made once, by whichever scene needs it first.
#pragma once
#include <string_view>

#include "engine/node.hpp"

namespace fh::game {

void CreateKeptObjects();
// Loads a template and makes and drops one copy, so its first real use finds it in memory. The copy is
// never added to the live tree, so nothing in it acts on the game.
void WarmTemplate(std::string_view name);
// Sets the loading screen's "init" trigger.
void PlayInit(engine::Node& screen);

}  // namespace fh::game
