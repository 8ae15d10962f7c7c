// The farm account part of DataManager: its parts and infix, the prestige tables, barrier unblock timers and
// the idle-cash figure.
#include <algorithm>
#include <string>

#include "engine/context.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/wiring/core_calls.hpp"

namespace fh::game {
namespace {

constexpr int kResearchUnblockItem = 0;
constexpr int kResearchPrestigeItem = 4;
constexpr float kSecondsPerHour = 3600.0f;
constexpr platform::Ticks kHalfHour = 30 * 60 * platform::kTicksPerSecond;

// Rows are buildings, columns are prestige levels 0 to 5. Building 0 at level 2 reads 20, with 30
// as its next step and 4 as its previous one.
constexpr int kPrestigeTimes[DataManager::kBuildings][DataManager::kPrestiges] = {
    {1, 4, 20, 30, 45, 60},    {3, 8, 28, 42, 63, 90},     {6, 12, 33, 52, 76, 80},
    {10, 17, 38, 57, 84, 120}, {14, 24, 48, 70, 100, 140},
};
// One column shorter than the table above: column p is the cost at level p, and the last level has
// none. The texts become BigNum values only when a cost is asked for.
constexpr const char* kPrestigeCash[DataManager::kBuildings][DataManager::kPrestiges - 1] = {
    {"23.3ac", "57.6ak", "913ap", "702at", "110av"},  {"142ad", "68.9ao", "13.2at", "4.2aw", "80az"},
    {"5.8ag", "3.32ar", "4.62av", "32.1ax", "270ax"}, {"240ai", "166as", "95.4av", "45.6ay", "1.1bb"},
    {"980am", "88.1au", "324aw", "3.14ba", "15bc"},
};
constexpr float kBarrierHours[DataManager::kBarriers] = {1, 6, 24, 72, 120};

std::string Joined(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }
// The spelling is part of the stored key, so correcting it would cut the game off from values
// already saved. Cash type 1 and building 2 give buiding_prestige_1_2.
std::string PrestigeKey(int cashType, int buiding) { return "buiding_prestige_" + Joined(cashType, buiding); }
bool InRange(int value, int count) { return value >= 0 && value < count; }

platform::Ticks SecondsToTicks(float seconds) {
  // Multiplies in double, because a float has too few digits to hold a large tick count exactly.
  return static_cast<platform::Ticks>(static_cast<double>(seconds) * platform::kTicksPerSecond);
}

}  // namespace

// Copies the constants into the members that the lookups below read, so it has to run before a
// prestige or barrier time is asked for.
void DataManager::FillAccountTables() {
  for (int b = 0; b < kBuildings; ++b) {
    for (int p = 0; p < kPrestiges; ++p) noramlPrestigeTimes[b][p] = kPrestigeTimes[b][p];
    for (int p = 0; p < kPrestiges - 1; ++p) noramlPrestigeCashStrings[b][p] = kPrestigeCash[b][p];
  }
  for (int i = 0; i < kBarriers; ++i) barrierWaitTime[i] = kBarrierHours[i];
}

// Gives cash type, building and prestige in that order, for example 0_1_2. The barrier keys
// contain it, so changing one of the three makes the barrier methods work on another set of stored
// values.
std::string DataManager::GetPrefsAddString() const {
  const int building = GetCurrentBuilding();
  const int prestige = GetCurrentPrestige();
  const int cashType = GetCurrentCashType();
  return Joined(cashType, building) + "_" + std::to_string(prestige);
}

int DataManager::GetCurrentBuilding() const { return ReadIndex("current_building", 0, 0, kBuildings - 1); }
void DataManager::SetCurrentBuilding(int index) { WriteInt("current_building", index); }
// The current prestige has no key of its own: it is the entry of the current cash type and
// building, so those two decide which value is read or written.
int DataManager::GetCurrentPrestige() const { return GetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding()); }
void DataManager::SetCurrentPrestige(int index) {
  SetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding(), index);
}
int DataManager::GetBuidingPrestige(int cashType, int buiding) const {
  return ReadIndex(PrestigeKey(cashType, buiding), 0, 0, kPrestiges - 1);
}
void DataManager::SetBuidingPrestige(int cashType, int buiding, int prestige) {
  WriteInt(PrestigeKey(cashType, buiding), prestige);
}

int DataManager::GetBuidingPrestigeTimes(int cashType, int buiding) const {
  const int prestige = GetBuidingPrestige(cashType, buiding);
  if (!InRange(buiding, kBuildings) || !InRange(prestige, kPrestiges)) return -1;
  return noramlPrestigeTimes[buiding][prestige];
}

// At level 5 the next index would be 6, outside the table, so the answer is -1.
int DataManager::GetBuidingNextPrestigeTimes(int cashType, int buiding) const {
  const int next = GetBuidingPrestige(cashType, buiding) + 1;
  if (!InRange(buiding, kBuildings) || !InRange(next, kPrestiges)) return -1;
  return noramlPrestigeTimes[buiding][next];
}

// Level 0 has nothing before it and gives -1.
int DataManager::GetBuidingPrevPrestigeTimes(int cashType, int buiding) const {
  const int previous = GetBuidingPrestige(cashType, buiding) - 1;
  if (!InRange(buiding, kBuildings) || !InRange(previous, kPrestiges)) return -1;
  return noramlPrestigeTimes[buiding][previous];
}

std::optional<std::string> DataManager::GetBuidingPrestigeCashString(int cashType, int buiding) const {
  const int prestige = GetBuidingPrestige(cashType, buiding);
  // Compares with kPrestiges - 1 because the cost table is the shorter one: level 4 still has a
  // cost, level 5 gives nullopt.
  if (!InRange(buiding, kBuildings) || !InRange(prestige, kPrestiges - 1)) return std::nullopt;
  const BigNum cost(noramlPrestigeCashStrings[buiding][prestige]);
  return (cost * ResearchFactor(kResearchPrestigeItem)).GetStringForShow();
}

bool DataManager::IsPrestigeCoinsAdded(int cashType, int buiding, int prestige) const {
  return ReadInt("prestige_coins_" + Joined(cashType, buiding) + "_" + std::to_string(prestige)) != 0;
}
// Writes 1 and cannot clear the mark again, so a combination once marked stays so as far as this
// setter goes.
void DataManager::SetPrestigeCoinsAdded(int cashType, int buiding, int prestige) {
  WriteInt("prestige_coins_" + Joined(cashType, buiding) + "_" + std::to_string(prestige), 1);
}

// An underscore stands before the index here, as in 0_1_2_3 for barrier 3, while the timer keys
// below have none and end in 0_1_23. Both forms must stay as they are to find stored values.
int DataManager::GetBarrierStatus(int index) const {
  return ReadInt("barrier_tatus+" + GetPrefsAddString() + "_" + std::to_string(index));
}
void DataManager::SetBarrierStatus(int index, int status) {
  WriteInt("barrier_tatus+" + GetPrefsAddString() + "_" + std::to_string(index), status);
}

// Turns a bonus percentage into a multiplier for costs and waits: a bonus of 10 gives 0.9.
float DataManager::ResearchFactor(int item) const {
  return 1.0f - wiring::ResearchBonusPercent(ResearchType::Blue, item) / 100.0f;
}

// The full wait in seconds after research, not what is left of it. Barrier 1 with a 10 percent
// bonus takes 0.9 * 6 * 3600 = 19440. An index outside the table gives 0.
float DataManager::GetUnblockTotalTime(int index) const {
  if (!InRange(index, kBarriers)) return 0.0f;
  return ResearchFactor(kResearchUnblockItem) * barrierWaitTime[index] * kSecondsPerHour;
}

// Works out the remaining seconds from the stored start and length, so nothing has to count down.
// From the end onward it is exactly 0, which StartUnblockTime relies on to tell a running timer
// from a finished one.
float DataManager::GetUnblockLeftTime(int index) const {
  const std::string suffix = GetPrefsAddString() + std::to_string(index);
  const platform::Ticks end = ReadInstant("s_unblock_time_" + suffix) + ReadLength("t_unblock_time_" + suffix);
  const platform::Ticks now = engine::Ctx().clock->Now();
  if (end <= now) return 0.0f;
  return static_cast<float>(static_cast<double>(end - now) / platform::kTicksPerSecond);
}

void DataManager::StartUnblockTime(int index) {
  if (!InRange(index, kBarriers)) return;
  const std::string suffix = GetPrefsAddString() + std::to_string(index);
  const platform::Ticks wait = SecondsToTicks(GetUnblockTotalTime(index));
  // A running timer keeps its start and grows by another full wait: 2 hours left plus a 6 hour
  // wait makes 8. Otherwise a new start and length are written.
  if (GetUnblockLeftTime(index) != 0.0f) {
    WriteLength("t_unblock_time_" + suffix, ReadLength("t_unblock_time_" + suffix) + wait);
  } else {
    WriteInstant("s_unblock_time_" + suffix, engine::Ctx().clock->Now());
    WriteLength("t_unblock_time_" + suffix, wait);
  }
}

void DataManager::SubtractUnblockTime30m(int index) {
  const std::string key = "s_unblock_time_" + GetPrefsAddString() + std::to_string(index);
  // Moving the start back brings the end half an hour nearer, while the stored length stays as it
  // was. The floor of 1 keeps the instant positive.
  WriteInstant(key, std::max<platform::Ticks>(ReadInstant(key) - kHalfHour, 1));
}

void DataManager::SubtractAllUnblockTime(int index) {
  const std::string key = "s_unblock_time_" + GetPrefsAddString() + std::to_string(index);
  // The extra second covers the rounding of the float seconds, so the end falls just before now
  // and the time left reads 0.
  const platform::Ticks earlier = SecondsToTicks(GetUnblockLeftTime(index) + 1.0f);
  WriteInstant(key, std::max<platform::Ticks>(ReadInstant(key) - earlier, 1));
}

void DataManager::SetIdleCash(int cashType, int buiding, const BigNum& idleCash) {
  WriteAmount("idle_cash_" + Joined(cashType, buiding), idleCash, AmountForm::Rounded);
}

BigNum DataManager::GetIdleCash(int cashType, int buiding) const {
  return ReadAmount("idle_cash_" + Joined(cashType, buiding));
}

// Worked out from the idle figure at each call and not stored, so SetIdleCash changes both.
BigNum DataManager::GetOutputCash(int cashType, int buiding) const { return GetIdleCash(cashType, buiding) * 10.0f; }

}  // namespace fh::game
