/*
 * Keeps the player's balances in stored values and raises a callback after each successful change.
 * The constructor prepares the store in a fixed order: first-run grants, then test amounts, then
 * the grant for an early version, then the start count. Whole-number balances go through
 * ChangeCount and cash through ChangeCash; a refused change writes nothing and raises nothing.
 * Cash has one balance per type, and the current-cash methods look up the stored type first.
 */
#include "game/core/data_manager.hpp"

#include <climits>
#include <cstdint>
#include <iostream>

#include "engine/context.hpp"
#include "game/core/data_util.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/wiring/core_calls.hpp"

namespace fh::game {
namespace {

constexpr int kRunMarker = 1200;
constexpr int kCurrentVersion = 6;
constexpr int kEarlyVersion = 1;

struct FirstRun {
  int coins = 0;
  int gems = 100;
  const char* cash = "10";
  int picks = 1;
  int undoBoosters = 3;
  int sickles = 1;
  int shovels = 1;
};
constexpr FirstRun kFirstRun;

struct TestAmounts {
  int coins = 10000;
  int gems = 10000;
  const char* cash = "1M";
  int shovels = 300;
  int picks = 300;
  int sickles = 50;
};
constexpr TestAmounts kTestAmounts;

// Type 0 has a key without a number, so reads and writes of cash must both get their key here.
std::string CashKey(int type) { return type == 0 ? std::string("cash_count") : KeyOf("cash_count_", type); }

}  // namespace

DataManager::DataManager() {
  version = 1;
  FillAccountTables();
  // A table that fails to load leaves the grids empty and is tried again by the next load; the loading scene
  // reports it. Without asset folders (a bare test store) there is nothing to load.
  if (auto error = DataUtil::GetLayerData(); error && engine::HasContext() && engine::Ctx().assets)
    std::cerr << "fernhollow: " << error->Message() << "\n";
  if (ReadInt("has_run") != kRunMarker) ApplyFirstRun();
  // Comes after the first run so that the test amounts win. They are written again at every start
  // in test mode.
  if (GameSwitches::isTestMode) ApplyTestAmounts();
  version = ReadInt("version");
  // A fresh store was just given version 6 and skips this. A store at version 1 has its cash set
  // to 10 and its picks to 1, once, because has_run1 then holds the marker.
  if (version == kEarlyVersion && ReadInt("has_run1") != kRunMarker) {
    WriteInt("has_run1", kRunMarker);
    WriteText("cash_count", kFirstRun.cash);
    wiring::SetPickCount(kFirstRun.picks);
  }
  StartTimes(SaturatingAdd(StartTimes(), 1));
}

void DataManager::ApplyFirstRun() {
  WriteInt("has_run", kRunMarker);
  WriteInt("gold_count", kFirstRun.coins);
  WriteInt("gems_count", kFirstRun.gems);
  WriteInt("version", kCurrentVersion);
  WriteText("cash_count", kFirstRun.cash);
  wiring::SetPickCount(kFirstRun.picks);
  wiring::AddBonusUndoBoosters(kFirstRun.undoBoosters);
  wiring::SetSickleCount(kFirstRun.sickles);
  wiring::SetShovelCount(kFirstRun.shovels);
}

void DataManager::ApplyTestAmounts() {
  WriteInt("gold_count", kTestAmounts.coins);
  WriteInt("gems_count", kTestAmounts.gems);
  WriteText("cash_count", kTestAmounts.cash);
  wiring::SetShovelCount(kTestAmounts.shovels);
  wiring::SetPickCount(kTestAmounts.picks);
  wiring::SetSickleCount(kTestAmounts.sickles);
}

// The getters refresh the member from the store, so the stored value wins over the one in memory.
int DataManager::StartTimes() { return startTimes = ReadInt("start_times"); }
void DataManager::StartTimes(int value) { WriteInt("start_times", startTimes = value); }
int DataManager::FaildTimes() { return faildTimes = ReadInt("failed_times"); }
void DataManager::FaildTimes(int value) { WriteInt("failed_times", faildTimes = value); }
int DataManager::EnterStoreTimes() { return enterStoreTimes = ReadInt("enter_store_times"); }
void DataManager::EnterStoreTimes(int value) { WriteInt("enter_store_times", enterStoreTimes = value); }

int DataManager::GetCoinsCount() const { return ReadCount("gold_count"); }
int DataManager::GetGemsCount() const { return ReadCount("gems_count"); }
int DataManager::GetPointsCount() const { return ReadCount("points_count"); }

bool DataManager::ChangeCount(const char* key, int delta, bool opensStore, Action<>& changed) {
  // Summed in 64 bits so that neither direction overflows. A balance of 30 with a delta of -50
  // gives -20 and is refused; a sum above INT_MAX is stored as INT_MAX.
  const std::int64_t sum = static_cast<std::int64_t>(ReadCount(key)) + delta;
  if (sum < 0) {
    if (opensStore) wiring::OpenStoreForRefusedCharge();
    return false;
  }
  WriteInt(key, sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
  // Raised after the write, so listeners that read the balance get the new one.
  changed.Raise();
  return true;
}

bool DataManager::ChangeCoinsCount(int delta) { return ChangeCount("gold_count", delta, true, actionCoinsChange); }
bool DataManager::ChangeGemsCount(int delta) { return ChangeCount("gems_count", delta, true, actionGemsChange); }
bool DataManager::ChangePointsCount(int delta) { return ChangeCount("points_count", delta, false, actionPointsChange); }

BigNum DataManager::GetCash(int type) const { return ReadAmount(CashKey(type)); }

bool DataManager::ChangeCash(int type, const BigNum& count) {
  const BigNum cash = GetCash(type);
  // A charge goes through only when the cash pays it to the last digit; the tolerant comparison would let a
  // hair too much through as "-0.004K".
  const BigNum zero(0.0f);
  // Only charges are tested here. Taking 400 from 1K passes as 1000 against 400, and the sum 0.6K
  // is then held as 600.
  if (BigNum::Compare(count, zero) < 0 && !CanPay(cash, zero - count)) return false;
  const BigNum sum = cash + count;
  // A second check, on the rounded sum, keeps a negative balance from being stored.
  if (sum.bigNumValue < 0.0f) return false;
  if (!WriteAmount(CashKey(type), sum)) return false;
  cashChangeAction.Raise();
  return true;
}

// Takes the price as a positive amount and negates it, since ChangeCash treats negative amounts as
// charges.
bool DataManager::SpendCash(int cashType, const BigNum& count) { return ChangeCash(cashType, BigNum(0.0f) - count); }
int DataManager::GetCurrentCashType() const { return ReadCount("current_cash_type"); }
BigNum DataManager::GetCurrentCash() const { return GetCash(GetCurrentCashType()); }
bool DataManager::SpendCurrentCash(const BigNum& count) { return SpendCash(GetCurrentCashType(), count); }

// Listeners are told even when the index is unchanged.
void DataManager::SetCurrentCashType(int index) {
  WriteInt("current_cash_type", index);
  actionCashTypeChanged.Raise();
}

// Drops the listeners only; the stored balances remain.
void DataManager::CleanUp() {
  actionCoinsChange.Clear();
  actionGemsChange.Clear();
  actionPointsChange.Clear();
  cashChangeAction.Clear();
  actionCashTypeChanged.Clear();
}

}  // namespace fh::game
