/*
 * Keeps each plot's progress in the store and turns rows of the level table into costs, speeds and
 * output. Progress keys carry the current prefs suffix, so one plot index can lead to other
 * entries once that suffix changes. GetLevelData applies research and prestige to a raw row, and
 * StoreLevelData then adds the managers' boosts. Init has to run first and again after a change of
 * building, since prestige is read from the copy it takes.
 */
#include "game/farm/farm_land_model.hpp"

#include <algorithm>

#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/research_model.hpp"
#include "game/farm/store_manager_model.hpp"

namespace fh::game {
namespace {

// Columns of a plot's level table.
constexpr int kColUpgradeCost = 0;
constexpr int kColCapacity = 1;
constexpr int kColWorkingSpeed = 2;
constexpr int kColWalkingSpeed = 3;
constexpr int kColWorkers = 4;
// Columns of its "_open" table: the summed cost of the next 10 and the next 100 levels.
constexpr int kColNext10 = 0;
constexpr int kColNext100 = 1;
constexpr int kGreenResearch = 0;
constexpr int kProductionResearchItem = 5;
constexpr float kWalkDistance = 4.0f;

std::string Suffix() { return DataManager::Instance().GetPrefsAddString(); }

// Only cash type 0 gets research. The two percentages add up rather than multiply: 20 and 30 give
// 1 + 0.2 + 0.3 = 1.5, not 1.56.
float ResearchFactor() {
  const DataManager& data = DataManager::Instance();
  if (data.GetCurrentCashType() != 0) return 1.0f;
  const ResearchModel& research = ResearchModel::Instance();
  return 1.0f + research.CurrentPercentage(kGreenResearch, kProductionResearchItem) / 100.0f +
         research.CurrentPercentage(kGreenResearch, data.GetCurrentBuilding()) / 100.0f;
}

bool ValidPlot(int plot) { return plot >= 0 && plot < FarmLandModel::kPlots; }

}  // namespace

std::string FarmLandModel::OpenedKey(int plot) { return "farm_land_opened_" + std::to_string(plot) + Suffix(); }
std::string FarmLandModel::UnlockCountKey() { return "farm_land_unlock_count" + Suffix(); }
// The suffix stands before the plot number here but after it in OpenedKey. Stored progress is
// found by these exact spellings, so changing one leaves the old values unread.
std::string FarmLandModel::LevelKey(int plot) { return "store_level_" + Suffix() + "_" + std::to_string(plot); }
std::string FarmLandModel::CashSavedKey(int plot) { return "store_cash_saved" + Suffix() + "_" + std::to_string(plot); }

bool FarmLandModel::IsOpened(int plot) const { return ReadInt(OpenedKey(plot)) == 1; }

// The flag is written before the count, because SetUnlockCount raises unlockChangeAction and
// listeners must find the plot already opened. Call it once per plot, as each call raises the
// count.
void FarmLandModel::SetOpened(int plot) {
  WriteInt(OpenedKey(plot), 1);
  SetUnlockCount(SaturatingAdd(UnlockCount(), 1));
}

int FarmLandModel::UnlockCount() {
  unlockCount = ReadInt(UnlockCountKey(), 1);
  return unlockCount;
}

void FarmLandModel::SetUnlockCount(int count) {
  unlockCount = count;
  WriteInt(UnlockCountKey(), count);
  unlockChangeAction.Raise();
}

int FarmLandModel::GetLevel(int plot) const { return ReadCount(LevelKey(plot)); }
void FarmLandModel::SetLevel(int plot, int level) { WriteInt(LevelKey(plot), std::clamp(level, 0, kTopLevel)); }

BigNum FarmLandModel::GetCashSaved(int plot) const { return ReadAmount(CashSavedKey(plot)); }

bool FarmLandModel::ChangeCashSaved(int plot, const BigNum& delta) {
  const BigNum sum = GetCashSaved(plot) + delta;
  if (sum.bigNumValue < 0.0f) return false;  // the sign, not the tolerant comparison, which reads -0.004K as 0K
  return WriteAmount(CashSavedKey(plot), sum);
}

std::string FarmLandModel::GetOpenCashString(int plot) const {
  return ValidPlot(plot) ? openCash[static_cast<std::size_t>(plot)] : "0";
}
int FarmLandModel::GetOpenPick(int plot) const {
  return ValidPlot(plot) ? openPickCount[static_cast<std::size_t>(plot)] : 0;
}

BigNum FarmLandModel::GetUpgradeCash(int plot, int level) const {
  return DataUtil::LevelAmount(plot, std::min(level, kTopLevel), kColUpgradeCost);
}

// Research scales both speeds and the capacity, prestige only working speed and capacity. Both
// cancel out in capacity / workingSpeed, so bigger loads take no longer to work, while research
// also shortens the walk.
StoreLevelData FarmLandModel::GetLevelData(int plot, int level) const {
  const float a = ResearchFactor();
  level = std::clamp(level, 0, kTopLevel);
  StoreLevelData d;
  d.openCash = DataUtil::LevelAmount(plot, level, kColUpgradeCost);
  d.clerkCount = DataUtil::LevelAmount(plot, level, kColWorkers);
  d.walkingSpeed = DataUtil::LevelAmount(plot, level, kColWalkingSpeed) * a;
  d.workingSpeed = DataUtil::LevelAmount(plot, level, kColWorkingSpeed) * (a * static_cast<float>(prestigeTime));
  d.clerkCapacity = DataUtil::LevelAmount(plot, level, kColCapacity) * (a * static_cast<float>(prestigeTime));
  d.totalExtraction =
      d.clerkCapacity / (d.clerkCapacity / d.workingSpeed + BigNum(kWalkDistance) / d.walkingSpeed) * d.clerkCount;
  return d;
}

// With capacity 100, working speed 50, walking speed 2 and boosts of 1 this is 100 / 50 + 4 / 2 =
// 4; GetTotal with 3 clerks then gives 100 / 4 * 3 = 75.
BigNum StoreLevelData::GetTotalTime(int plot) const {
  const StoreManagerModel& managers = StoreManagerModel::Instance();
  return clerkCapacity / (workingSpeed * managers.GetWorkingBoostEffect(plot)) +
         BigNum(kWalkDistance) / (walkingSpeed * managers.GetWalkingBoostEffect(plot));
}

BigNum StoreLevelData::GetTotal(int plot) const { return clerkCapacity / GetTotalTime(plot) * clerkCount; }

float FarmLandModel::GetTotalTime(int plot) const {
  return GetLevelData(plot, GetLevel(plot)).GetTotalTime(plot).bigNumValue;
}

BigNum FarmLandModel::GetTotalOutput(int plot) const { return GetLevelData(plot, GetLevel(plot)).GetTotal(plot); }

void FarmLandModel::GetMaxSpendCash(int plot, int startLevel, const BigNum& cashLeft, int& maxStep,
                                    BigNum& maxSpendCash) const {
  maxStep = 0;
  maxSpendCash = BigNum(0.0f);
  if (startLevel >= kTopLevel) return;
  const float e = StoreManagerModel::Instance().GetCostBoostEffect(plot);
  auto cost = [e](BigNum c) { return e != 1.0f ? c * e : c; };
  // Levels left up to kTopLevel: from 0 that is 799, which ample cash takes as seven hundreds,
  // nine tens and nine singles. An exact 100 or 10 is left to the next smaller step.
  int r = MAX_LEVEL - startLevel - 1;
  // Greedy in blocks: a hundred levels while a hundred remain, then ten, then one.
  while (r > 100) {
    const BigNum c = cost(DataUtil::LevelOpenAmount(plot, startLevel + maxStep, kColNext100));
    if (BigNum::Compare(c + maxSpendCash, cashLeft) >= 0) break;
    maxSpendCash = maxSpendCash + c;
    maxStep += 100;
    r -= 100;
  }
  while (r > 10) {
    const BigNum c = cost(DataUtil::LevelOpenAmount(plot, startLevel + maxStep, kColNext10));
    if (BigNum::Compare(c + maxSpendCash, cashLeft) >= 0) break;
    maxSpendCash = maxSpendCash + c;
    maxStep += 10;
    r -= 10;
  }
  int taken = 0;
  for (int k = 0; k < std::min(r, 10); ++k) {
    const BigNum c = cost(GetUpgradeCash(plot, startLevel + maxStep + k));
    if (BigNum::Compare(c + maxSpendCash, cashLeft) >= 0) break;
    maxSpendCash = maxSpendCash + c;
    ++taken;
  }
  maxStep += taken;
}

// The start is excluded and the end included: 9 to 25 passes 10 and 25 and pays 10 gems, and a
// following call from 25 does not pay for 25 again.
int FarmLandModel::GetBonusCoinsCount(int startLevel, int endLevel) {
  int gems = 0;
  for (int b : bonusLevels)
    if (b > startLevel && b <= endLevel) gems += kBonusGems;
  return gems;
}

int FarmLandModel::GetNextBonusLevel(int level) {
  for (int b : bonusLevels)
    if (b > level) return b;
  return -1;
}

// Finds the highest bonus level not above `level`: 30 stops at 50 and returns 25. Below 0 and from
// 800 on the result is -1.
int FarmLandModel::GetThisBonusStartLevel(int level) {
  for (std::size_t i = 0; i < bonusLevels.size(); ++i)
    if (bonusLevels[i] > level) return i == 0 ? -1 : bonusLevels[i - 1];
  return -1;
}

void FarmLandModel::Init() {
  const DataManager& data = DataManager::Instance();
  prestigeTime = data.GetBuidingPrestigeTimes(data.GetCurrentCashType(), data.GetCurrentBuilding());
}

}  // namespace fh::game
