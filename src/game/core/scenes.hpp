// The game's three scenes and the inputs routed to whatever is in front.
#pragma once
#include <string>

#include "platform/host.hpp"

namespace fh::game {

// Makes "scene_start", "scene_story" and "scene_game" known to the scene manager.
void RegisterScenes();

void DeliverHostMessage(const platform::HostMessage& message);
void RequestQuit();

}  // namespace fh::game
