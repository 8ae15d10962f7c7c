// The game's random source as the level rules draw from it: every draw of a deal, a fixed-deal fill or a rival
// goes through here, so a seeded run repeats.
#pragma once
#include "engine/context.hpp"

namespace fh::game {

// A uniform integer from lo to hi, both included.
inline int DrawBetween(int lo, int hi) { return engine::Ctx().random->Range(lo, hi + 1); }

}  // namespace fh::game
