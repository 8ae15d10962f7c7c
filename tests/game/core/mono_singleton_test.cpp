#include "game/core/mono_singleton.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/world.hpp"

namespace fh::game {
namespace {

struct Board : MonoSingleton<Board> {
  Board() : MonoSingleton("Board") {}
};

TEST(MonoSingleton, FirstToWakeCountsUntilDestroyedThenTheNextTakesOver) {
  engine::World world;
  EXPECT_EQ(Board::Instance(), nullptr);
  auto& first = world.SceneRoot().AddChild<Board>();
  auto& second = world.SceneRoot().AddChild<Board>();
  EXPECT_EQ(Board::Instance(), &first);
  EXPECT_FALSE(second.IsDestroyed());  // a later duplicate lives on, unregistered

  first.SetActive(false);  // only hidden: still the instance
  EXPECT_EQ(Board::Instance(), &first);
  first.Destroy();
  EXPECT_EQ(Board::Instance(), nullptr);  // the earlier duplicate does not take over by itself
  world.Step(0.016f);
  auto& third = world.SceneRoot().AddChild<Board>();
  EXPECT_EQ(Board::Instance(), &third);
  third.Destroy();
}

TEST(DictionaryExtension, AbsentKeyGivesDefaultAndLeavesMapAlone) {
  std::map<int, int*> m;
  int x = 3;
  m[1] = &x;
  EXPECT_EQ(DictionaryExtension::TryGet(m, 1), &x);
  EXPECT_EQ(DictionaryExtension::TryGet(m, 2), nullptr);
  EXPECT_EQ(m.size(), 1u);
}

}  // namespace
}  // namespace fh::game
