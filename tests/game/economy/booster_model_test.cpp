/*
 * Exercises booster counts, unlimited-time windows, unlock announcements and the rule that turns a
 * granted item into lives, boosters, gems or points. The models are singletons over the fixture's
 * store and clock, so the tests move the clock or open levels and then read the models or the
 * stored keys. Events are counted to show which changes are announced.
 */
#include "game/economy/booster_model.hpp"
#include "economy_fixture.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/economy/game_items.hpp"
#include "game/economy/lives_model.hpp"

namespace fh::game {
namespace {

using B = BoosterType;

class Boosters : public EconomyFixture {
 protected:
  BoosterModel& model() { return BoosterModel::Instance(); }
};

// A change that would go below zero returns false and writes no key. The last argument marks a
// booster as newly received, but only when the count rises. Reaching 0 also clears the selection
// and raises the selection event a second time.
TEST_F(Boosters, CountsRefuseBelowZeroAndAZeroCountDeselects) {
  EXPECT_FALSE(model().ChangeCount(B::Wild, -1, false));
  EXPECT_FALSE(store.HasKey("booster_count_Wild"));

  int selections = 0, received = 0;
  model().OnChangeBoosterType.Add([&] { ++selections; });
  model().actionAddCountOrTime.Add([&] { ++received; });
  EXPECT_TRUE(model().ChangeCount(B::Wild, 1, false));
  EXPECT_EQ(received, 0) << "a bought one is not marked";
  EXPECT_FALSE(model().IsBoosterNewAdded(B::Wild));
  model().SetChecked(B::Wild, true);
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(model().ChangeCount(B::Wild, -1, true));
  EXPECT_FALSE(model().IsChecked(B::Wild));
  EXPECT_EQ(selections, 2);
  EXPECT_EQ(received, 0) << "a taking is never marked";

  EXPECT_TRUE(model().ChangeCount(B::Wild, 3, true));
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(model().IsBoosterNewAdded(B::Wild));
  EXPECT_EQ(model().GetCount(B::Wild), 3);
}

// Two grants of 3600 s add up to 7200 because the second starts at the first one's end. After
// 7200.5 s the window is over, so 60 more seconds count from now and give 60, not 59.5.
TEST_F(Boosters, UnlimitedWindowsExtendFromTheirEnd) {
  model().AddUnlimitedTime(B::Turnover, 3600);
  model().AddUnlimitedTime(B::Turnover, 3600);
  EXPECT_EQ(model().GetUnlimitedLeftTime(B::Turnover), 7200);
  EXPECT_TRUE(model().IsBoosterNewAdded(B::Turnover));
  clock.Advance(7199.5);
  EXPECT_EQ(model().GetUnlimitedLeftTime(B::Turnover), 0) << "half a second left is no whole second";
  clock.Advance(1.0);
  EXPECT_EQ(model().GetUnlimitedLeftTime(B::Turnover), 0);
  model().AddUnlimitedTime(B::Turnover, 60);
  EXPECT_EQ(model().GetUnlimitedLeftTime(B::Turnover), 60) << "an ended window starts again from now";
}

TEST_F(Boosters, TheNewBoosterIsTheHighestDueAnnouncement) {
  EXPECT_EQ(model().GetNewBooster(), -1);
  OpenLevels(20);
  EXPECT_EQ(model().GetNewBooster(), static_cast<int>(B::Fireworks));
  model().SetNewShowed(B::Fireworks);
  EXPECT_EQ(model().GetNewBooster(), static_cast<int>(B::Wild));
  // Despite its name, this is true while an announcement is still due and false once it was shown.
  EXPECT_FALSE(model().HasNewShowed(B::Fireworks));
  EXPECT_TRUE(model().HasNewShowed(B::Undo)) << "unlocked at 1, so due, but never announced";
  OpenLevels(5);
  EXPECT_TRUE(model().IsUnLocked(B::Turnover));
  EXPECT_FALSE(model().IsUnLocked(B::Wild));
}

TEST_F(Boosters, TheGrantRuleByKind) {
  LivesModel::Instance().SetCurrentLives(4);
  (void)DataManager::Instance();  // the first-run grants come first
  // Starting amounts are read first, so the checks below measure only what this test grants.
  const int gems = store.GetInt("gems_count", 0), undos = model().GetCount(B::Undo);
  int received = 0;
  model().actionAddCountOrTime.Add([&] { ++received; });
  // 4 + 3 stops at the full 5 lives.
  GameItems::AddItem(GameItem::Lives, 3);
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
  EXPECT_EQ(LivesModel::Instance().PassedSeconds(), -1) << "full lives stop the regeneration";
  GameItems::AddItem(GameItem::Wild, 2);
  EXPECT_EQ(model().GetCount(B::Wild), 2);
  EXPECT_EQ(received, 1);
  GameItems::AddItem(GameItem::Gems, 30);
  GameItems::AddItem(GameItem::Points, 70);
  EXPECT_EQ(store.GetInt("gems_count", 0), gems + 30);
  EXPECT_EQ(store.GetInt("points_count", 0), 70);
  const auto before = store.Keys();
  // Values outside the known kinds are ignored and create no key.
  GameItems::AddItem(static_cast<GameItem>(11), 5);
  GameItems::AddItem(static_cast<GameItem>(-1), 5);
  EXPECT_EQ(store.Keys(), before);

  RewardItems list;
  // The third value is a time in seconds: a count of 0 with 1800 opens a window and leaves the
  // count at 0.
  list.Add(GameItem::Fireworks, 0, 1800);
  list.Add(GameItem::Undo, 2);
  list.Grant();
  EXPECT_EQ(model().GetUnlimitedLeftTime(B::Fireworks), 1800);
  EXPECT_EQ(model().GetCount(B::Fireworks), 0);
  EXPECT_EQ(model().GetCount(B::Undo), undos + 2);
}

TEST_F(Boosters, AnIconShowsOnlyItsKind) {
  auto& icon = world.SceneRoot().AddChild<GameItems>();
  for (int i = 0; i < kGameItemCount; ++i)
    icon.AddChild<engine::Node>(std::string(GameItemName(static_cast<GameItem>(i))));
  // One child per kind was added in enum order, and Fireworks has index 8, so only that child may
  // stay active.
  icon.SetItem(GameItem::Fireworks);
  for (int i = 0; i < kGameItemCount; ++i)
    EXPECT_EQ(icon.Children()[static_cast<std::size_t>(i)]->ActiveSelf(), i == 8) << i;
}

}  // namespace
}  // namespace fh::game
