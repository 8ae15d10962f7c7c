/*
 * Stores a cleared tutorial flag as 0, so its key stays in the store.
 */
#include "game/farm/farm_guide_flags.hpp"

#include "game/core/stored_value.hpp"

namespace fh::game {

bool FarmGuideFlags::Get(const char* key) { return ReadInt(key) == 1; }
void FarmGuideFlags::Store(const char* key, bool value) { WriteInt(key, value ? 1 : 0); }

}  // namespace fh::game
