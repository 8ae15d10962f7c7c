// The tuning values that a configuration reply may replace, with their built-in values. They are never stored:
// each launch starts from these until a reply has been applied. The lives panel, the rating prompt and the piggy
// bank read them here.
#pragma once
#include <array>
#include <vector>

#include "game/core/base_singleton.hpp"

namespace fh::game {

struct RemoteTuning : BaseSingleton<RemoteTuning> {
  RemoteTuning() = default;

  // Gem prices on the lives panel: refill to the maximum, one more maximum life, 24 hours of unlimited lives.
  std::array<int, 3> livesPrices{99, 199, 299};
  // Levels at which the rating prompt may appear.
  std::vector<int> ratePopUpLevels{5, 9, 15, 22, 32, 43, 57, 69, 80, 102};
  // The piggy bank holds at most this many gems, and can be bought once it holds more than the threshold.
  int piggyMaxGems = 500;
  int piggyMinBuyGems = 250;
  // Per piggy bank in turn: it is offered once more levels are open than this.
  std::vector<int> piggyOpenLevels{6, 10, 15, 80, 130, 152};
};

}  // namespace fh::game
