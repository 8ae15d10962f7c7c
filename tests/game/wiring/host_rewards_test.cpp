// A watched video's reward reaches the panel that offered it, open on the game scene: each reason gives its
// own panel's reward and no other's.
#include <functional>
#include <string>
#include <vector>

#include "../cardplay/level_flow_fixture.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/free_coins.hpp"
#include "game/economy/lives_model.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/video_double_model_farm.hpp"
#include "game/farm/ware_house_boosters.hpp"

namespace fh::game {
namespace {

using T = UIPanelType;

class HostRewards : public LevelFlowFixture {
 protected:
  void SetUp() override {
    LevelFlowFixture::SetUp();
    TimeManager::Instance().isNetworkTimeReady = true;
    SystemNotify::SetGameSceneReady(true);
    SystemNotify::Instance().isVideoReady = true;  // the panels' video buttons are on
  }
  static bool Disabled(const engine::Handle<engine::Button>& button) { return button && !button->Enabled(); }
};

TEST_F(HostRewards, EachPanelsVideoGivesThatPanelsReward) {
  struct Case {
    VideoResquet reason;
    T panel;
    std::function<std::string()> given;  // what the panel shows of its reward
  };
  // The end-of-level panel's button of its own state, which its reward turns off.
  auto gameEnd = [this]() -> std::string {
    auto& end = *ui().GetPanelAs<UIGameEnd>(T::UIGameEnd);
    if (UIGameEnd::type == UIGameEnd::kWon) return Disabled(end.buttonWinDouble) ? "doubled" : "";
    return Disabled(end.ButtonFailedClaim) ? "claimed" : "";
  };
  const Case cases[] = {
      {VideoResquet::win_double, T::UIGameEnd, gameEnd},
      {VideoResquet::failed_get_points, T::UIGameEnd, gameEnd},
      {VideoResquet::get_one_life, T::UILives,
       [] { return "lives " + std::to_string(LivesModel::Instance().CurrentLives()); }},
      {VideoResquet::double_idle_cash, T::UIIdleSeeds,
       [this] { return ui().GetPanelAs<UIIdleSeeds>(T::UIIdleSeeds)->doubled ? "doubled" : ""; }},
      {VideoResquet::double_output_by_rain, T::UIMakeItRain,
       [] { return VideoDoubleModelFarm::Instance().GetDoubleLeftTime() > 0 ? "raining" : ""; }},
      {VideoResquet::more_gems_chest, T::UIGemsTreasueBox,
       [this] { return ui().GetPanelAs<UIGemsTreasueBox>(T::UIGemsTreasueBox)->couldOpen1Chest ? "chest" : ""; }},
  };
  const std::vector<std::string> rewards = {"doubled", "claimed", "lives 1", "doubled", "raining", "chest"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(VideoResquetName(c.reason));
    LivesModel::Instance().SetCurrentLives(0);
    UIGameEnd::type = c.reason == VideoResquet::failed_get_points ? UIGameEnd::kFailed : UIGameEnd::kWon;
    ui().OpenPanel(c.panel);
    ASSERT_TRUE(ui().IsOpen(c.panel));
    const std::string before = c.given();
    // Another reason's answer leaves this panel's reward alone.
    SystemNotify::Instance().videoBonusType = cases[(i + 2) % std::size(cases)].reason;
    SystemNotify::Instance().NotifyVideoWatched("");
    EXPECT_EQ(c.given(), before);
    SystemNotify::Instance().videoBonusType = c.reason;
    SystemNotify::Instance().NotifyVideoWatched("");
    EXPECT_EQ(c.given(), rewards[i]);
    while (!Stack().empty()) ui().GetPanel(Stack().back())->OnCloseAnimationFinshied();
  }
}

// An answer that comes before any request (a host that sends one unasked) is the won level's double points.
TEST_F(HostRewards, AnAnswerBeforeAnyRequestDoublesTheWonLevelsPoints) {
  UIGameEnd::type = UIGameEnd::kWon;
  ui().OpenPanel(T::UIGameEnd);
  ASSERT_TRUE(ui().IsOpen(T::UIGameEnd));
  const engine::Handle<engine::Button> button = ui().GetPanelAs<UIGameEnd>(T::UIGameEnd)->buttonWinDouble;
  ASSERT_TRUE(button && button->Enabled());
  SystemNotify::Instance().NotifyVideoWatched("");
  EXPECT_TRUE(Disabled(button)) << "the reward was given";
}

}  // namespace
}  // namespace fh::game
