/*
 * Checks that GameSwitches starts from its defaults, takes values as text by switch name, answers
 * false to an unknown name or unusable value, and returns to the defaults on ResetAll.
 */
#include "game/core/game_switches.hpp"

#include <gtest/gtest.h>

namespace fh::game {
namespace {

TEST(GameSwitches, ShipOffAndAreSetByName) {
  EXPECT_EQ(GameSwitches::currentGame, CurrentGame::SolitairePyramid);
  EXPECT_FALSE(GameSwitches::isTestMode);
  EXPECT_FALSE(GameSwitches::useUnEncrytGameData);
  EXPECT_EQ(GameSwitches::openLevel, 0);

  EXPECT_TRUE(GameSwitches::Set("isTestMode", "1"));
  EXPECT_TRUE(GameSwitches::Set("currentGame", "SolitaireMatch"));
  EXPECT_TRUE(GameSwitches::Set("openLevel", "37"));
  EXPECT_FALSE(GameSwitches::Set("currentGame", "2"));
  EXPECT_FALSE(GameSwitches::Set("noSuchSwitch", "1"));
  EXPECT_FALSE(GameSwitches::Set("isAllOpen", "maybe"));
  EXPECT_TRUE(GameSwitches::isTestMode);
  EXPECT_EQ(GameSwitches::currentGame, CurrentGame::SolitaireMatch);
  EXPECT_EQ(GameSwitches::openLevel, 37);

  // The switches are static, so values left set here would reach later tests in the same process.
  GameSwitches::ResetAll();
  EXPECT_FALSE(GameSwitches::isTestMode);
  EXPECT_EQ(GameSwitches::currentGame, CurrentGame::SolitairePyramid);
  EXPECT_EQ(GameSwitches::openLevel, 0);
}

}  // namespace
}  // namespace fh::game
