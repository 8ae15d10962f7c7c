// The game scene with the shell and both map views, on an in-memory store, the repository's templates and a
// world stepped by hand. The pre-level and lives panels, which the card play and the economy bring, stand in
// as plain panels from a folder of the test's own, so that the maps can be seen opening them.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/level_map.hpp"
#include "game/levels/ui/map_farm.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_tips.hpp"
#include "grant_ledger.hpp"
#include "platform/later_writes.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

class MapsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("fh_maps_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "assets/templates/LoadItems");
    std::filesystem::create_directories(dir / "data");
    for (const char* panel : {"UIPlay", "UILives"})
      std::ofstream(dir / "assets/templates/LoadItems" / (std::string(panel) + ".xml")) << "<UIBasePanel/>\n";
    assets = engine::Assets({dir / "assets", FH_SOURCE_ASSETS});
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.assets = &assets;
    ctx.random = &random;
    ctx.dataDir = (dir / "data").string();
    engine::InstallContext(ctx);
    ViewMapController::shouldShowPlay = false;
    ViewMapController::hasShowBigAd = false;
    OnlyOneGuide::count = 0;
    views = &BottomViewsManager::Ensure(world.SceneRoot());
  }
  void TearDown() override {
    ViewMapController::shouldShowPlay = false;
    OnlyOneGuide::count = 0;
    UILives::openPlayLevel = -1;
    SingletonRegistry::ResetAll();
    engine::UninstallContext();
    platform::FinishLaterWrites();  // the rivals' files land before their folder goes
    std::filesystem::remove_all(dir);
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.Step(kFrame);
  }
  // Shows a view: returns in the frame after it was swapped in behind the curtain.
  void Show(BottomViewType type) {
    for (int frames = 0; views->Switching() && frames < 120; ++frames) world.Step(kFrame);
    if (views->currentType == BottomViewType::ViewMenu)
      views->InitView(type);
    else
      views->ChangeView(type);
    for (int frames = 0; views->currentType != type && frames < 120; ++frames) world.Step(kFrame);
    world.Step(kFrame);
  }
  // A player with `open` open levels whose newest win (level open - 1) earned `stars` not yet carried.
  void Progress(int open, int stars) {
    LevelDataManager& levels = LevelDataManager::Instance();
    for (int level = 1; level < open; ++level) {
      levels.SetLevelStarCount(level, level == open - 1 ? stars : 3);
      if (level < open - 1) levels.SetStarCollected(level);
    }
  }

  // A player past the farm tutorial's first steps, which the farm map's pop-up chain shows otherwise.
  static void PastFarmFirstSteps() {
    FarmGuide::SetFinishFirstOpen(true);
    FarmGuide::SetFinishPlayFirstGame(true);
  }

  UIManager& ui() { return UIManager::Instance(); }
  std::vector<UIPanelType> Stack() { return ui().OpenPanels(); }
  ScrollLevelMap& LevelMap() { return *views->View(BottomViewType::ViewMap)->FindAs<ScrollLevelMap>("LevelMap"); }
  ViewMapController& MapView(BottomViewType type) { return *dynamic_cast<ViewMapController*>(views->View(type)); }

  static constexpr float kFrame = 1.0f / 60.0f;
  std::filesystem::path dir;
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  engine::Assets assets{{FH_SOURCE_ASSETS}};
  platform::Random random{7};
  engine::World world;
  BottomViewsManager* views = nullptr;
  GrantLedger ledger;  // the rewards granted since its start
};

}  // namespace fh::game
