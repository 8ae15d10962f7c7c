// The level models on an in-memory store, a virtual clock, a seeded random source, level files served from
// memory, a data folder and a world of their own (a rank gained queues the level-up panel in it).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/levels/level_data_manager.hpp"
#include "grant_ledger.hpp"
#include "platform/later_writes.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class LevelsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir =
        std::filesystem::temp_directory_path() / ("fh_levels_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.dataDir = dataDir.string();
    ctx.assets = &assets;
    engine::InstallContext(ctx);
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
    platform::FinishLaterWrites();  // the rivals' files land before their folder goes
    std::filesystem::remove_all(dataDir);
  }

  // The level service reading its files from `files`.
  LevelDataManager& Levels() {
    auto& levels = LevelDataManager::Instance();
    levels.levelSource = [this](std::string_view resource, ScrambleForm) -> std::optional<std::string> {
      auto it = files.find(std::string(resource));
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    return levels;
  }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{20270104};
  std::filesystem::path dataDir;
  std::map<std::string, std::string> files;
  GrantLedger ledger;  // the rewards granted since its start
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  engine::World world;
};

}  // namespace fh::game
