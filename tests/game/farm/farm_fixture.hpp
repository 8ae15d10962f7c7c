// A farm on an in-memory store, the repository's data tables and a game clock set by hand.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

// Gives each farm test a fresh in-memory store, a fixed random seed and the real data tables,
// starting at nine in the morning. The context points at the fixture's own members, so it is taken
// down before they are destroyed. Setting or advancing the time moves the game clock alone; the
// system clock stays at its start.
class FarmFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.assets = &assets;
    ctx.random = &random;
    engine::InstallContext(ctx);
    // A returned value means that the tables failed to load.
    ASSERT_FALSE(DataUtil::GetLayerData().has_value());
    SetClock(platform::TicksFromCivil(2027, 1, 4, 9, 0, 0));
    TimeManager::Instance().isNetworkTimeReady = true;
  }
  void TearDown() override {
    // The singletons go first, while the context they work with is still installed.
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    engine::UninstallContext();
  }

  static void SetClock(platform::Ticks t) { TimeManager::Instance().dateTime = t; }
  static void Advance(double seconds) {
    TimeManager::Instance().dateTime += static_cast<platform::Ticks>(seconds * platform::kTicksPerSecond);
  }
  static platform::Ticks Now() { return TimeManager::Instance().dateTime; }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::Random random{7};
};

}  // namespace fh::game
