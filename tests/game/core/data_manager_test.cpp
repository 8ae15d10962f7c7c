/*
 * Checks the wallet and counters of DataManager on an in-memory store. Launch destroys the
 * singletons and builds the manager again on the same store, which shows what is granted once,
 * what is repeated at each launch and what is merely kept. The change tests then charge and pay
 * coins, gems, points and cash, and compare the return value, the stored value, the change events
 * and, for refused charges, whether the store panel opened. Values are often written straight into
 * the store to set up a state.
 */
#include "game/core/data_manager.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "core_fixture.hpp"
#include "game/economy/booster_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::game {
namespace {

class DataManagerTest : public CoreFixture {
 protected:
  // A new process on the same store.
  DataManager& Launch() {
    // Only the objects go; the store keeps its values. A DataManager reference from before the
    // call is dead afterwards.
    SingletonRegistry::ResetAll();
    return DataManager::Instance();
  }
};

TEST_F(DataManagerTest, FirstRunDefaultsThenPlainLaunches) {
  DataManager& dm = DataManager::Instance();
  EXPECT_EQ(store.GetInt("has_run", 0), 1200);
  EXPECT_EQ(store.GetInt("version", 0), 6);
  EXPECT_EQ(dm.version, 6);
  EXPECT_EQ(dm.GetCoinsCount(), 0);
  EXPECT_EQ(dm.GetGemsCount(), 100);
  EXPECT_EQ(store.GetString("cash_count", ""), "10");
  EXPECT_EQ(store.GetInt("pick_count", 0), 1);
  EXPECT_EQ(store.GetInt("Sickle_count", 0), 1);
  EXPECT_EQ(store.GetInt("shovel_count", 0), 1);
  EXPECT_EQ(store.GetInt("booster_count_Undo", 0), 3);
  EXPECT_EQ(store.GetInt("booster_new_add_Undo", 0), 1);
  EXPECT_EQ(dm.StartTimes(), 1);
  // has_run1 marks the farm start given to early installs, so a fresh install leaves it unset.
  EXPECT_FALSE(store.HasKey("has_run1"));

  // Both values differ from the first-run amounts, so a second grant would show as 100 gems or 1
  // pick.
  store.SetInt("gems_count", 40);
  store.SetInt("pick_count", 7);
  DataManager& again = Launch();
  EXPECT_EQ(again.GetGemsCount(), 40);
  EXPECT_EQ(store.GetInt("pick_count", 0), 7);
  EXPECT_EQ(again.StartTimes(), 2);
}

TEST_F(DataManagerTest, EarlyInstallsGetTheFarmStartOnce) {
  // Written before any manager exists, so the first launch sees an install that has already run at
  // version 1.
  store.SetInt("has_run", 1200);
  store.SetInt("version", 1);
  store.SetString("cash_count", "5K");
  Launch();
  EXPECT_EQ(store.GetInt("has_run1", 0), 1200);
  EXPECT_EQ(store.GetString("cash_count", ""), "10");
  EXPECT_EQ(store.GetInt("pick_count", 0), 1);
  // The same balance again, but has_run1 is now set, so the second launch leaves it alone.
  store.SetString("cash_count", "5K");
  Launch();
  EXPECT_EQ(store.GetString("cash_count", ""), "5K");
}

TEST_F(DataManagerTest, TestModeSetsLargeAmountsAtEveryLaunch) {
  // Must come before Launch, because the test amounts are written while the manager starts.
  GameSwitches::isTestMode = true;
  DataManager& dm = Launch();
  EXPECT_EQ(dm.GetCoinsCount(), 10000);
  EXPECT_EQ(dm.GetGemsCount(), 10000);
  EXPECT_EQ(store.GetString("cash_count", ""), "1M");
  // The first run's tools, then the test amounts over them.
  auto tools = [this] {
    return std::vector<int>{store.GetInt("shovel_count", 0), store.GetInt("pick_count", 0),
                            store.GetInt("Sickle_count", 0)};
  };
  EXPECT_EQ(tools(), (std::vector<int>{300, 300, 50}));
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 3) << "the first run's undo boosters";
  // Small amounts replace the large ones, so the next launch must write them again to pass. The
  // tools are set through their models, and the lambda reads them from the store.
  store.SetInt("gold_count", 3);
  ShovelItemModel::Instance().SetCount(1);
  PickItemModel::Instance().SetCount(2);
  SickleItemModel::Instance().SetCount(3);
  Launch();
  EXPECT_EQ(store.GetInt("gold_count", 0), 10000);
  EXPECT_EQ(tools(), (std::vector<int>{300, 300, 50})) << "at every launch";
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo), 3) << "the first run's grant is not repeated";
}

TEST_F(DataManagerTest, IntegerChanges) {
  DataManager& dm = DataManager::Instance();
  int coins = 0, gems = 0, points = 0;
  dm.actionCoinsChange.Add([&] { ++coins; });
  dm.actionGemsChange.Add([&] { ++gems; });
  dm.actionPointsChange.Add([&] { ++points; });
  store.SetInt("gold_count", 3);
  store.SetInt("points_count", 5);

  // A charge above the balance is refused whole: 5 from 3 leaves 3 and raises no event.
  EXPECT_FALSE(dm.ChangeCoinsCount(-5));
  EXPECT_TRUE(StoreOpened()) << "a refused charge opens the store";
  EXPECT_EQ(dm.GetCoinsCount(), 3);
  EXPECT_EQ(coins, 0);

  EXPECT_TRUE(dm.ChangeCoinsCount(-3));
  EXPECT_FALSE(StoreOpened());
  EXPECT_EQ(dm.GetCoinsCount(), 0);
  EXPECT_EQ(coins, 1);

  EXPECT_TRUE(dm.ChangeCoinsCount(10));
  EXPECT_FALSE(StoreOpened());
  // A change of zero succeeds and still raises the event, which is why gems counts 1.
  EXPECT_TRUE(dm.ChangeGemsCount(0));
  EXPECT_EQ(gems, 1);
  // The first run gave 100 gems, so this is one more than the balance.
  EXPECT_FALSE(dm.ChangeGemsCount(-101));
  EXPECT_TRUE(StoreOpened());

  EXPECT_FALSE(dm.ChangePointsCount(-10));
  EXPECT_FALSE(StoreOpened()) << "points are not sold";
  EXPECT_EQ(points, 0);
  EXPECT_EQ(dm.GetPointsCount(), 5);
}

TEST_F(DataManagerTest, WalletSumsSaturate) {
  DataManager& dm = DataManager::Instance();
  // Adding 10 to one below the largest int would overflow; the sum is held at INT_MAX.
  store.SetInt("gems_count", INT_MAX - 1);
  EXPECT_TRUE(dm.ChangeGemsCount(10));
  EXPECT_EQ(dm.GetGemsCount(), INT_MAX);
  // INT_MIN + 1 is -INT_MAX, the exact negative of the balance, so the charge is covered and
  // leaves 0.
  EXPECT_TRUE(dm.ChangeGemsCount(INT_MIN + 1));
  EXPECT_EQ(dm.GetGemsCount(), 0);
  store.SetInt("gold_count", -50);  // damaged: reads as nothing, so a charge is refused
  EXPECT_FALSE(dm.ChangeCoinsCount(-1));
}

TEST_F(DataManagerTest, CashChanges) {
  DataManager& dm = DataManager::Instance();
  int raised = 0;
  dm.cashChangeAction.Add([&] { ++raised; });
  store.SetString("cash_count", "2.5K");

  // A charge through ChangeCash is a negative amount, made here by subtracting from zero. Type 0
  // is stored under "cash_count" without a number, while type 3 below uses "cash_count_3".
  EXPECT_TRUE(dm.ChangeCash(0, BigNum("0") - BigNum("2.5K")));
  EXPECT_EQ(store.GetString("cash_count", ""), "0");
  EXPECT_EQ(raised, 1);

  store.SetString("cash_count", "996");
  EXPECT_FALSE(dm.SpendCurrentCash(BigNum("1K")));  // 996 - 1K is "-0.004K", which compares as not below zero
  EXPECT_EQ(store.GetString("cash_count", ""), "996");
  EXPECT_EQ(raised, 1);
  // Spending the whole balance is allowed; only a price above it is refused.
  EXPECT_TRUE(dm.SpendCurrentCash(BigNum("996")));
  EXPECT_EQ(dm.GetCurrentCash().GetRealString(), "0");

  EXPECT_EQ(dm.GetCash(3).GetRealString(), "0");
  EXPECT_TRUE(dm.ChangeCash(3, BigNum("7M")));
  EXPECT_EQ(store.GetString("cash_count_3", ""), "7M");
  EXPECT_EQ(store.GetString("cash_count", ""), "0");
  // SpendCash takes the price as a positive amount: 7M less 2M leaves 5M.
  EXPECT_TRUE(dm.SpendCash(3, BigNum("2M")));
  EXPECT_EQ(dm.GetCash(3).GetRealString(), "5M");

  // Stored text that is no amount reads as zero and does not throw.
  store.SetString("cash_count", "garbage");
  EXPECT_EQ(dm.GetCash(0).GetRealString(), "0");
}

TEST_F(DataManagerTest, CountersAndCleanUp) {
  DataManager& dm = DataManager::Instance();
  // Without an argument the method reads the counter; with one it stores it.
  dm.FaildTimes(dm.FaildTimes() + 1);
  dm.EnterStoreTimes(4);
  EXPECT_EQ(store.GetInt("failed_times", 0), 1);
  EXPECT_EQ(dm.EnterStoreTimes(), 4);
  EXPECT_EQ(dm.enterStoreTimes, 4);
  int raised = 0;
  dm.actionCashTypeChanged.Add([&] { ++raised; });
  dm.actionCoinsChange.Add([&] { ++raised; });
  dm.SetCurrentCashType(0);
  EXPECT_EQ(raised, 1);
  // CleanUp removes the listeners of both events, so the two changes after it leave raised at 1.
  dm.CleanUp();
  dm.SetCurrentCashType(0);
  dm.ChangeCoinsCount(1);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace fh::game
