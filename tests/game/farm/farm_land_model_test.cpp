/*
 * Checks the farm's plots against their data tables and their stored keys: opening, prices, saved
 * cash, production, bulk upgrades and bonus levels. Each test reaches the one model through the
 * singleton, which the fixture resets afterwards, so a test starts from an unopened farm. Amounts
 * are large numbers with a unit suffix; they are compared as shown text, or as floats within a
 * relative tolerance.
 */
#include "game/farm/farm_land_model.hpp"

#include <gtest/gtest.h>

#include "farm_fixture.hpp"
#include "game/core/data_util.hpp"

namespace fh::game {
namespace {

class FarmLandModelTest : public FarmFixture {
 protected:
  FarmLandModel& model() { return FarmLandModel::Instance(); }
};

TEST_F(FarmLandModelTest, FreshFarmHasOnlyPlotZeroUnlockableAndOpeningMovesTheFrontier) {
  EXPECT_EQ(model().UnlockCount(), 1);
  EXPECT_FALSE(model().IsOpened(0));
  EXPECT_EQ(model().GetOpenCashString(0), "10");
  EXPECT_EQ(model().GetOpenPick(0), 1);
  int raised = 0;
  model().unlockChangeAction.Add([&] { ++raised; });
  model().SetOpened(0);
  EXPECT_TRUE(model().IsOpened(0));
  // Opening plot 0 moves the count from 1 to 2, which makes plot 1 the next that can be opened,
  // and tells the listeners once.
  EXPECT_EQ(model().UnlockCount(), 2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store.GetInt("farm_land_opened_00_0_0", 0), 1);
  EXPECT_EQ(store.GetInt("farm_land_unlock_count0_0_0", 0), 2);
}

TEST_F(FarmLandModelTest, PlotFourteensPriceReadsAsSixHundredFourteenOfItsUnit) {
  const BigNum price(model().GetOpenCashString(14));
  EXPECT_EQ(price.GetStringForShow(), "614ac");
}

TEST_F(FarmLandModelTest, StoredCashNeverGoesBelowZeroAndKeepsItsKey) {
  EXPECT_TRUE(model().ChangeCashSaved(3, BigNum("1.5K")));
  // 1.5K - 2K would be below zero, so the change is refused as a whole and the 1.5K stays.
  EXPECT_FALSE(model().ChangeCashSaved(3, BigNum(0.0f) - BigNum("2K")));
  EXPECT_EQ(model().GetCashSaved(3).GetStringForShow(), "1.5K");
  EXPECT_FALSE(store.GetString("store_cash_saved0_0_0_3", "").empty());
  model().SetLevel(3, 12);
  EXPECT_EQ(store.GetInt("store_level_0_0_0_3", 0), 12);
}

TEST_F(FarmLandModelTest, ProductionFollowsTheLevelRow) {
  // Each row: capacity / (capacity / working + 4 / walking) * workers, and that capacity over the cycle time.
  for (int plot : {0, 7, 29}) {
    // The first level, a low one and the last row of the table.
    for (int level : {0, 5, 799}) {
      const StoreLevelData d = model().GetLevelData(plot, level);
      // Columns 1 to 4 of a level row are the capacity, the working speed, the walking speed and
      // the number of workers.
      const float cap = DataUtil::LevelAmount(plot, level, 1).GetNum();
      const float work = DataUtil::LevelAmount(plot, level, 2).GetNum();
      const float walk = DataUtil::LevelAmount(plot, level, 3).GetNum();
      const float workers = DataUtil::LevelAmount(plot, level, 4).GetNum();
      if (d.clerkCapacity.unitIndex > 0) continue;  // the float check only reads unit-0 rows
      const float t = cap / work + 4.0f / walk;
      // The tolerances scale with the value, 1% here and 2% for the total, because the rows differ
      // widely in size.
      EXPECT_NEAR(d.GetTotalTime(plot).GetNum(), t, t * 0.01f) << plot << " " << level;
      EXPECT_NEAR(d.GetTotal(plot).GetNum(), cap / t * workers, cap / t * workers * 0.02f) << plot << " " << level;
    }
  }
  // Levels past the top read the top row.
  EXPECT_EQ(model().GetUpgradeCash(2, 900).GetRealString(), model().GetUpgradeCash(2, 799).GetRealString());
}

TEST_F(FarmLandModelTest, MaxSpendTakesBlocksGreedilyAndNeverSpendsTheLastPennyExactly) {
  int steps = -1;
  BigNum cost;
  // Level 799 is the top, so no amount of cash buys a step, and both outputs must still be
  // written: 0 steps at cost 0.
  model().GetMaxSpendCash(0, 799, BigNum("1ar"), steps, cost);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(cost.GetStringForShow(), "0");

  const BigNum next = model().GetUpgradeCash(0, 0);
  model().GetMaxSpendCash(0, 0, next, steps, cost);
  EXPECT_EQ(steps, 0) << "cash exactly the next level's cost buys nothing";

  // From 798 one single level is left to gain.
  model().GetMaxSpendCash(0, 798, BigNum("999bz"), steps, cost);
  EXPECT_EQ(steps, 1);

  // With plenty of cash the blocks add up to what the single levels cost.
  model().GetMaxSpendCash(0, 0, model().GetUpgradeCash(0, 0) * 40.0f, steps, cost);
  // Forty times the first price has to cover more than one level.
  EXPECT_GT(steps, 1);
  BigNum sum(0.0f);
  // Adds the prices of levels 0 to steps - 1, the ones the purchase passes through, to compare
  // with the cost of the blocks.
  for (int k = 0; k < steps; ++k) sum = sum + model().GetUpgradeCash(0, k);
  EXPECT_NEAR(sum.GetNum(), cost.GetNum(), cost.GetNum() * 0.02f);
}

TEST_F(FarmLandModelTest, BonusLevels) {
  struct Case {
    int from, to, gems;
  };
  // The level started from does not count and the level reached does: 9 to 10 pays 5 gems, while
  // 10 to 11 pays none.
  for (const Case c : {Case{9, 100, 20}, Case{799, 800, 5}, Case{1, 9, 0}, Case{10, 11, 0}, Case{9, 10, 5}})
    EXPECT_EQ(FarmLandModel::GetBonusCoinsCount(c.from, c.to), c.gems) << c.from << "->" << c.to;
  EXPECT_EQ(FarmLandModel::GetNextBonusLevel(800), -1);
  EXPECT_EQ(FarmLandModel::GetNextBonusLevel(1), 10);
  EXPECT_EQ(FarmLandModel::GetThisBonusStartLevel(1), 0);
  // Level 30 lies in the span that begins at bonus level 25; level 1 has no bonus level behind it,
  // so its span begins at 0.
  EXPECT_EQ(FarmLandModel::GetThisBonusStartLevel(30), 25);
  EXPECT_EQ(FarmLandModel::GetThisBonusStartLevel(800), -1);
}

}  // namespace
}  // namespace fh::game
