// The economy and farm models on an in-memory store, a virtual clock and a world of their own with the
// repository's assets, so the panels the models open for the rest of the game really open.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/stored_value.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class EconomyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.assets = &assets;
    engine::InstallContext(ctx);
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
  }
  void OpenLevels(int n) { store.SetInt("open_level_count", n); }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{11};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  engine::World world;
};

}  // namespace fh::game
