// A game core on an in-memory store, a virtual clock and a world of its own with the repository's assets, so
// that what the core asks of the game above it (the store panel of a refused charge) happens as in the game.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.assets = &assets;
    engine::InstallContext(ctx);
  }
  // The store panel is open, as a refused charge leaves it; closed again for the next look.
  bool StoreOpened() {
    if (!UIManager::Exists() || !UIManager::Instance().IsOpen(UIPanelType::UIStore)) return false;
    UIManager::Instance().ClosePanel();
    return true;
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    DataUtil::ResetForTests();
    engine::UninstallContext();
  }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  engine::World world;
};

}  // namespace fh::game
