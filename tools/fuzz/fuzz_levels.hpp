// The level files as the level service reads them: the fuzzed text stands for one level's file, read on top of
// the level before it, and the deal is made from it as a game start would.
#pragma once
#include <map>
#include <string>

#include "fuzz_support.hpp"
#include "game/core/base_singleton.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::fuzz {

// Serves `files` as the level resources to the level service for one input, then forgets every singleton.
struct LevelService : ScopedContext {
  std::map<std::string, std::string> files;
  game::LevelDataManager& levels = game::LevelDataManager::Instance();
  LevelService() {
    levels.levelSource = [this](std::string_view resource, game::ScrambleForm) -> std::optional<std::string> {
      auto it = files.find(std::string(resource));
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
  ~LevelService() { game::SingletonRegistry::ResetAll(); }
};

// The input's first byte picks the level (1 to 40, so both fixed and drawn deals are reached); the rest is the text.
inline int LevelOf(std::string_view& text) {
  if (text.empty()) return 1;
  const int level = 1 + static_cast<unsigned char>(text[0]) % 40;
  text.remove_prefix(1);
  return level;
}

}  // namespace fh::fuzz
