// What the core asks of the subsystems built on top of it: the store panel when a charge is refused, the
// first-run grants of farm tools and boosters, and the research bonus the farm's timers and prices take off.
//
// Each is a plain function, declared here with the core's own types and defined once, in core_calls.cpp, by
// a call into the subsystem that answers. Nothing installs them and nothing can leave them empty.
#pragma once
#include "game/farm/research_type.hpp"

namespace fh::game::wiring {

void OpenStoreForRefusedCharge();      // a coin or gem charge was refused
void SetPickCount(int count);          // "pick_count"
void SetShovelCount(int count);        // "shovel_count"
void SetSickleCount(int count);        // "Sickle_count"
void AddBonusUndoBoosters(int count);  // counted, and marked as newly added
// The bonus percent of a research item at its stored level.
[[nodiscard]] float ResearchBonusPercent(ResearchType type, int item);

}  // namespace fh::game::wiring
