// The game's entry points for the application: boot, the inputs that are not taps, and teardown.
#pragma once
#include <optional>
#include <string>

#include "game/core/settings.hpp"
#include "platform/host.hpp"

namespace fh::game {

// Loads the start scene; an error text when the game's files are missing or broken.
std::optional<std::string> Boot(const Settings& settings);
// Destroys every scene, kept object and singleton, so a new Boot starts from the stored data alone.
void Shutdown();

void OnHostMessage(const platform::HostMessage& message);
void OnResume(double secondsAway);
[[nodiscard]] bool QuitRequested();
// Saving has started failing, or works again: the player sees a banner meanwhile.
void OnSaveProblem(bool failing);

}  // namespace fh::game
