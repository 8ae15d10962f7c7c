// A game scene with the shell in it (view root, panel root and mask, curtain) on an in-memory store, the
// repository's templates and a world stepped by hand.
#pragma once
#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.assets = &assets;
    ctx.random = &random;
    engine::InstallContext(ctx);
    views = &BottomViewsManager::Ensure(world.SceneRoot());
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }

  UIManager& ui() { return UIManager::Instance(); }
  std::vector<UIPanelType> Stack() { return ui().OpenPanels(); }

  static constexpr float kFrame = 1.0f / 60.0f;
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::Random random{7};
  engine::World world;
  BottomViewsManager* views = nullptr;
};

}  // namespace fh::game
