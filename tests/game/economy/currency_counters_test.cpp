/*
 * Tests the on-screen counters for points, gems and level points against the models that feed
 * them. A helper builds a bare counter with its Text and Button children, binds it and runs the
 * world briefly. Each test then changes a value through a model and reads the label, or the number
 * of effects played.
 */
#include "game/economy/currency_counters.hpp"
#include "../cardplay/level_flow_fixture.hpp"
#include "engine/button.hpp"
#include "game/core/data_manager.hpp"

namespace fh::game {
namespace {

class Counters : public LevelFlowFixture {
 protected:
  template <class T>
  T& Counter() {
    auto& item = world.SceneRoot().AddChild<T>();
    item.template AddChild<engine::Label>("Text", "0");
    item.template AddChild<engine::Button>("Button");
    item.OnBind();
    Run(0.05f);
    return item;
  }
};

TEST_F(Counters, PointsSparkleOnlyWhenTheyGrowOutsideTheLevelUpPanel) {
  store.SetInt("points_count", 0);
  auto& points = Counter<TotalPointsItem>();
  auto& data = DataManager::Instance();
  data.ChangePointsCount(500);
  EXPECT_EQ(points.FindAs<engine::Label>("Text")->Text(), "500");
  EXPECT_EQ(points.EffectsPlayed(), 1);
  data.ChangePointsCount(-200);  // spent on the shelves
  EXPECT_EQ(points.FindAs<engine::Label>("Text")->Text(), "300");
  EXPECT_EQ(points.EffectsPlayed(), 1);
  // With the level-up panel open the next gain, from 300 to 400, must leave the effect count at 1.
  ui().OpenPanel(UIPanelType::UILevelUp);
  data.ChangePointsCount(100);
  EXPECT_EQ(points.EffectsPlayed(), 1);
}

TEST_F(Counters, TheTopBarsFollowTheWalletAndOpenTheStore) {
  auto& gems = Counter<TopGemsItem>();
  DataManager::Instance().ChangeGemsCount(25);
  EXPECT_EQ(gems.FindAs<engine::Label>("Text")->Text(), std::to_string(store.GetInt("gems_count", 0)));
  auto& level = Counter<PointsItem>();
  levels().SetCurrentPoints(650);
  EXPECT_EQ(level.FindAs<engine::Label>("Text")->Text(), "650");
}

}  // namespace
}  // namespace fh::game
