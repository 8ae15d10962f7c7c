// The check of the level files that ship with the game: every tri-peaks and pairs file read in level order, each
// on top of the one before as a player's progress reads them, and every deal list. Draws the open ranks of
// fixed deals from the context's random source.
#pragma once
#include <filesystem>
#include <vector>

#include "game/levels/level_file.hpp"

namespace fh::game {

// The faults of the readable level files under an assets folder's "levels"; none when all of them read.
[[nodiscard]] std::vector<LevelError> CheckLevelFolder(const std::filesystem::path& assetsRoot);

}  // namespace fh::game
