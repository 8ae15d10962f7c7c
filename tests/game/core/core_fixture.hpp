// A game core on an in-memory store and a virtual clock, with hooks that record what they were asked to do.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/core_hooks.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    engine::InstallContext(ctx);
    ResetCoreHooks();
    Hooks().openStore = [this] { calls.push_back("store"); };
    Hooks().playEffect = [this](std::string_view clip) { calls.push_back("sound " + std::string(clip)); };
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    ResetCoreHooks();
    DataUtil::ResetForTests();
    engine::UninstallContext();
  }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  std::vector<std::string> calls;
};

}  // namespace fh::game
