// Where the events enter the rest of the game: the level flow's reports (quests, pass counters, daily win,
// weekly race, timed challenge) and the rows of the maps' pop-up chain.
#pragma once

namespace fh::game {

// Puts the event models into the level flow's and the maps' hooks; safe to call again.
void InstallEventHooks();

}  // namespace fh::game
