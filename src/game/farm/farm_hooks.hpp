// Where the farm meets parts of the game built beside it, and where it puts its own entries into the host
// bridge, the game clock's tick, the core's research bonus and the maps' pop-up chain.
#pragma once
#include <functional>

namespace fh::game {

struct FarmHooks {
  // The lives panel's level to start once a life is back (UILives.openPlayLevel); unset: not there yet.
  std::function<void(int level)> livesPanelPlayLevel;
  // The start-up promotion picture is on screen (StartAd.IsShow); unset: it never is.
  std::function<bool()> startAdShowing;

  static FarmHooks& Live();
  static void Reset();
};

// Fills the farm's entries of the other parts' hooks; safe to call again.
void InstallFarmHooks();

}  // namespace fh::game
