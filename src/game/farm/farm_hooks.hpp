// Where the farm puts its own entries into the host bridge, the daily login's tick and the maps' pop-up chain.
#pragma once

namespace fh::game {

// Fills the farm's entries of the other parts' hooks; safe to call again.
void InstallFarmHooks();

}  // namespace fh::game
