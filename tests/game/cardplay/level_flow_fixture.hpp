// The screens around a level on the shell's test scene: repository templates, an in-memory store, a virtual
// clock and a world stepped by hand, with the host's commands and the sounds recorded.
#pragma once
#include <string>
#include <vector>

#include "../ui/ui_fixture.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/cardplay/view_finish_controller.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/system_notify.hpp"
#include "game/farm/shelf_views.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "platform/recording_host.hpp"

namespace fh::game {

class LevelFlowFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Context ctx = engine::Ctx();
    ctx.host = &host;
    engine::InstallContext(ctx);
    ViewFinishController::ResetStatics();
    (void)DataManager::Instance();  // the first-run grants come first, as at start-up
    // Every level is one small deal with the targets 1000, 1500 and 2000, two free jokers and pandas of
    // spades, hearts and clubs.
    LevelDataManager::Instance().levelSource = [](std::string_view, ScrambleForm) -> std::optional<std::string> {
      return std::string(kLevel);
    };
    UIAddMoves::levelVideoAddCardsTimes = 0;
    UIPlay::isRetry = false;
    UIGameEnd::type = UIGameEnd::kWon;
  }
  void TearDown() override {
    // The views' disable steps still reach the store: let them run while it is there.
    world.SceneRoot().SetActive(false);
    ViewFinishController::ResetStatics();
    ViewMapController::shouldShowPlay = false;
    ShelvesController::actionGrowFinish.Clear();
    UiFixture::TearDown();
  }

  LevelDataManager& levels() { return LevelDataManager::Instance(); }
  int Points() { return store.GetInt("points_count", 0); }

  static constexpr std::string_view kLevel =
      "<LevelData><handCardCount>10</handCardCount><targetScore>1000</targetScore><mapSize>1,3,7</mapSize>"
      "<map>0,0,0,1,0,0,0,0,0,1,0,1,0,0,0,1,0,1,0,1,0</map><bossCardCount>2</bossCardCount>"
      "<PandaBooster>1,1,1,0</PandaBooster></LevelData>";
  platform::RecordingHost host;
};

}  // namespace fh::game
