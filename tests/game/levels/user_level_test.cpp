/*
 * Checks how the rank model turns experience into ranks, which notifications it raises, and what
 * it stores and reads back. Tests seed the store before they first call Instance(), and drop the
 * model with ResetAll to make the next Instance() load from the store again.
 */
#include "game/levels/user_level_model.hpp"

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "game/economy/lives_model.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

using UserLevel = LevelsFixture;

TEST_F(UserLevel, ExperienceCarriesOverIntoTheFollowingRanks) {
  store.SetInt("user_level_exp", 50);
  auto& model = UserLevelModel::Instance();
  std::string log;
  model.acionLevelChanged.Add([&] { log += "L"; });
  model.acionExpChanged.Add([&] { log += "E"; });
  // Rank 0 costs 56, so 50 + 10 leaves 4 towards the 100 of rank 1.
  model.AddExp(10);
  EXPECT_EQ(model.level(), 1);
  EXPECT_EQ(model.currentExp(), 4);
  EXPECT_FLOAT_EQ(model.per(), 4.0f / 100.0f);
  EXPECT_EQ(log, "LE");
  // 96 completes rank 1 (100 - 4) and 150 pays for rank 2. Listeners hear one L for each rank
  // gained, then a single E.
  model.AddExp(96 + 150 + 7);  // two ranks at once, then 7 into rank 3
  EXPECT_EQ(log, "LELLE");
  EXPECT_EQ(model.level(), 3);
  EXPECT_EQ(model.currentExp(), 7);
  // 7 + 223 meets the cost of rank 3 exactly, which already moves the player up and leaves 0.
  model.AddExp(223);  // exactly what the rank still needs
  EXPECT_EQ(model.level(), 4);
  EXPECT_EQ(model.currentExp(), 0);
  EXPECT_EQ(store.GetInt("user_level", 0), 4);
  EXPECT_EQ(store.GetInt("user_level_exp", -1), 0);
  SingletonRegistry::ResetAll();
  EXPECT_EQ(UserLevelModel::Instance().level(), 4);
}

TEST_F(UserLevel, TheLastRankFillsItsBarAndStops) {
  store.SetInt("user_level", 98);
  auto& model = UserLevelModel::Instance();
  int ranks = 0;
  model.acionLevelChanged.Add([&] { ++ranks; });
  model.AddExp(10'000'000);
  EXPECT_EQ(ranks, 1);
  EXPECT_EQ(model.level(), 99);
  // At rank 99 the surplus is dropped and experience stops at the full cost, so the bar reads 1
  // and not 0.
  EXPECT_EQ(model.currentExp(), UserLevelModel::levelExp[99]);
  EXPECT_EQ(model.per(), 1.0f);
  model.AddExp(1);
  EXPECT_EQ(model.level(), 99);
  SingletonRegistry::ResetAll();
  EXPECT_EQ(UserLevelModel::Instance().per(), 1.0f);  // a full last rank reads back as full
}

TEST_F(UserLevel, DamagedRankOrExperienceReadsAsItsDefault) {
  store.SetInt("user_level", 140);
  store.SetInt("user_level_exp", 99);
  // 140 is beyond the last rank, 99, and reads as 0. The stored 99 is then judged against rank 0
  // and dropped too, though it would have fitted rank 1.
  EXPECT_EQ(UserLevelModel::Instance().level(), 0);
  EXPECT_EQ(UserLevelModel::Instance().currentExp(), 0);  // rank 0 is left at 56
}

TEST_F(UserLevel, NameAvatarAndFrame) {
  engine::Assets assets({FH_SOURCE_ASSETS});
  engine::Ctx().assets = &assets;
  auto& model = UserLevelModel::Instance();
  int changed = 0;
  model.actionAvatarFrameChanged.Add([&] { ++changed; });
  EXPECT_EQ(model.Name(), "Player");
  // Reading the default name does not write it to the store.
  EXPECT_FALSE(store.HasKey("user_name"));
  model.SetName("Wren");
  EXPECT_EQ(model.Name(), "Wren");
  // A new name leaves the avatar and frame listeners alone; the two index setters below raise them
  // once each.
  EXPECT_EQ(changed, 0);
  model.SetAvatarIndex(7);
  model.SetFrameIndex(2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(model.AvatarIndex(), 7);
  EXPECT_EQ(model.FrameIndex(), 2);
  // The context points at a local object, so the pointer is cleared before that object goes out of
  // scope.
  engine::Ctx().assets = nullptr;
}

TEST_F(UserLevel, WhatARankUnlocksAndAnnounces) {
  EXPECT_TRUE(UserLevelModel::IsNewFrameRank(4));  // shown rank 5
  EXPECT_EQ(UserLevelModel::NextNewFrameShownRank(4), 10);
  EXPECT_FALSE(UserLevelModel::IsNewFrameRank(5));
  EXPECT_EQ(UserLevelModel::NextNewFrameShownRank(5), 10);
  // The next frame rank is strictly later: rank 9 is shown as 10, itself a frame rank, so the
  // answer is 15.
  EXPECT_EQ(UserLevelModel::NextNewFrameShownRank(9), 15);
  EXPECT_TRUE(UserLevelModel::IsAvatarUnlocked(3, 3));
  EXPECT_FALSE(UserLevelModel::IsAvatarUnlocked(3, 4));
  EXPECT_TRUE(UserLevelModel::IsFrameUnlocked(4, 1));
  EXPECT_FALSE(UserLevelModel::IsFrameUnlocked(3, 1));
}

TEST_F(UserLevel, TheLevelUpRewardFillsTheLivesAndGivesASickle) {
  auto& lives = LivesModel::Instance();
  // Lives are spent first so that the refill to 5 can be seen.
  for (int i = 0; i < 3; ++i) lives.SubtracALife();
  store.SetInt("Sickle_count", 4);
  UserLevelModel::ClaimLevelUpReward();
  EXPECT_EQ(lives.CurrentLives(), 5);
  EXPECT_EQ(store.GetInt("Sickle_count", 0), 1001) << "the sickle counter reads 1000 whatever is stored";
}

}  // namespace
}  // namespace fh::game
