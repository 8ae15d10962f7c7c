// The jackpot and the wheels on the game scene with both maps, a recording host, a board in play and the
// network time arrived.
#pragma once
#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "game/cardplay/fake_board.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/time_manager.hpp"
#include "game/events/prize_classes.hpp"
#include "game/events/ui_power_ups.hpp"
#include "game/levels/ui_maps_fixture.hpp"
#include "platform/recording_host.hpp"

namespace fh::game {

class PrizeFixture : public MapsFixture {
 protected:
  void SetUp() override {
    MapsFixture::SetUp();
    engine::Ctx().host = &host;
    TimeManager::Instance().dateTime = clock.Now();
    TimeManager::Instance().isNetworkTimeReady = true;
    InstallPrizeHooks();
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    SetGems(500);
  }
  void TearDown() override { MapsFixture::TearDown(); }

  static void SetGems(int gems) {
    DataManager& data = DataManager::Instance();
    data.ChangeGemsCount(gems - data.GetGemsCount());
  }
  static int Gems() { return DataManager::Instance().GetGemsCount(); }
  // Moves both clocks on (the game clock runs from frames only while the world steps).
  void Advance(double seconds) {
    const auto ticks = static_cast<platform::Ticks>(seconds * platform::kTicksPerSecond);
    TimeManager::Instance().dateTime += ticks;
    clock.Set(clock.Now() + ticks);
  }
  void SetBothClocks(platform::Ticks t) {
    TimeManager::Instance().dateTime = t;
    clock.Set(t);
  }
  FakeBoard& Board() {
    if (!board_) board_ = world.SceneRoot().AddChild<FakeBoard>().HandleAs<FakeBoard>();
    return *board_;
  }
  template <class T>
  T& Open(UIPanelType type) {
    ui().OpenPanel(type);
    Run(0.5f);
    auto* panel = ui().GetPanelAs<T>(type);
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  int Statistics(std::string_view text) const {
    return static_cast<int>(std::count(host.statistics.begin(), host.statistics.end(), text));
  }

  platform::RecordingHost host;
  engine::Handle<FakeBoard> board_;
};

}  // namespace fh::game
