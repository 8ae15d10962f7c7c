/*
 * Pins down the save keys DataManager builds and the numbers it returns for prestige, unblock
 * timers and idle cash. The tests act through the DataManager singleton and then read the
 * fixture's store, so the exact key texts are checked along with the values. Within a test each
 * step builds on the state the earlier ones left, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "core_fixture.hpp"
#include "game/core/data_manager.hpp"

namespace fh::game {
namespace {

using FarmAccount = CoreFixture;

TEST_F(FarmAccount, InfixFollowsTheAccountParts) {
  DataManager& dm = DataManager::Instance();
  EXPECT_EQ(dm.GetPrefsAddString(), "0_0_0");
  EXPECT_EQ("farm_land_unlock_count" + dm.GetPrefsAddString(), "farm_land_unlock_count0_0_0");
  dm.SetBuidingPrestige(0, 0, 2);
  EXPECT_EQ(store.GetInt("buiding_prestige_0_0", 0), 2);
  EXPECT_EQ(dm.GetPrefsAddString(), "0_0_2");
  // The building changes first because SetCurrentPrestige writes under the building that is
  // current at that moment: the 1 lands in buiding_prestige_0_3, not in buiding_prestige_0_0.
  dm.SetCurrentBuilding(3);
  dm.SetCurrentPrestige(1);
  EXPECT_EQ(store.GetInt("buiding_prestige_0_3", 0), 1);
  EXPECT_EQ(dm.GetPrefsAddString(), "0_3_1");
}

TEST_F(FarmAccount, PrestigeTables) {
  DataManager& dm = DataManager::Instance();
  dm.SetCurrentBuilding(1);
  EXPECT_EQ(dm.GetBuidingPrestigeTimes(0, 1), 3);
  EXPECT_EQ(dm.GetBuidingNextPrestigeTimes(0, 1), 8);
  EXPECT_EQ(dm.GetBuidingPrevPrestigeTimes(0, 1), -1);
  EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 1), "142ad");
  EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 5), std::nullopt);
  // Level 5 ends the table: with no next step, the next count is -1 and the price is nullopt.
  dm.SetBuidingPrestige(0, 1, 5);
  EXPECT_EQ(dm.GetBuidingPrestigeTimes(0, 1), 90);
  EXPECT_EQ(dm.GetBuidingNextPrestigeTimes(0, 1), -1);
  EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 1), std::nullopt);
  dm.SetBuidingPrestige(0, 4, 0);
  EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 4), "980am");
  store.SetInt("research_item_level_1_4", 1);  // the blue prestige research at its first level: 15 % off
  // 980 times 0.85 is 833; the unit stays am.
  EXPECT_EQ(dm.GetBuidingPrestigeCashString(0, 4), "833am");
  EXPECT_FALSE(dm.IsPrestigeCoinsAdded(0, 1, 2));
  dm.SetPrestigeCoinsAdded(0, 1, 2);
  EXPECT_EQ(store.GetInt("prestige_coins_0_1_2", 0), 1);
}

TEST_F(FarmAccount, UnblockTimers) {
  DataManager& dm = DataManager::Instance();
  EXPECT_EQ(dm.GetUnblockLeftTime(1), 0.0f);
  dm.StartUnblockTime(1);
  // The item number follows the infix with no separator, so 0_0_0 and item 1 give 0_0_01. The s_
  // key holds the start and the t_ key the whole wait.
  EXPECT_EQ(store.GetString("s_unblock_time_0_0_01", ""), std::to_string(clock.Now()));
  EXPECT_EQ(store.GetString("t_unblock_time_0_0_01", ""), std::to_string(6LL * 3600 * platform::kTicksPerSecond));
  clock.Advance(600);
  // 21600 s less 600 s leaves 21000; the second start adds 21600, and the half hour takes off
  // 1800.
  EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(1), 21000.0f);
  dm.StartUnblockTime(1);  // running: the wait grows, the start stays
  EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(1), 42600.0f);
  dm.SubtractUnblockTime30m(1);
  EXPECT_FLOAT_EQ(dm.GetUnblockLeftTime(1), 40800.0f);
  dm.SubtractAllUnblockTime(1);
  EXPECT_EQ(dm.GetUnblockLeftTime(1), 0.0f);
  EXPECT_FLOAT_EQ(dm.GetUnblockTotalTime(4), 120.0f * 3600.0f);
  dm.SetBarrierStatus(2, 7);
  EXPECT_EQ(store.GetInt("barrier_tatus+0_0_0_2", 0), 7);
}

TEST_F(FarmAccount, IdleCashIsStoredRounded) {
  DataManager& dm = DataManager::Instance();
  dm.SetIdleCash(0, 0, BigNum("12.345K"));
  EXPECT_EQ(store.GetString("idle_cash_0_0", ""), "12.3K");
  EXPECT_EQ(dm.GetIdleCash(0, 0).GetRealString(), "12.3K");
  EXPECT_EQ(dm.GetOutputCash(0, 0).GetRealString(), "123K");
}

}  // namespace
}  // namespace fh::game
