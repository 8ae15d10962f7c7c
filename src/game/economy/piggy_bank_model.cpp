/*
 * Fills the piggy bank and works out which state it is in from the stored gems, the current
 * piggy's index and the number of open levels. The getters read the store again on each call and
 * refresh the public fields, so the fields are only as recent as the last getter or setter call.
 * AddGems and SetPiggyBought raise changeAction after storing, so listeners find the new values.
 */
#include "game/economy/piggy_bank_model.hpp"

#include <algorithm>

#include "game/core/remote_tuning.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/wiring/economy_calls.hpp"

namespace fh::game {
namespace {

constexpr const char* kGems = "piggy_gems";
constexpr const char* kIndex = "piggy_Index";
constexpr std::string_view kNewPiggy = "new_piggy";

void QueuePanel() { wiring::QueueWinPanel(UIPanelType::UIPiggyBank); }

}  // namespace

int PiggyBankModel::maxGems() { return RemoteTuning::Instance().piggyMaxGems; }
int PiggyBankModel::minBuyGems() { return RemoteTuning::Instance().piggyMinBuyGems; }
const std::vector<int>& PiggyBankModel::openLevels() { return RemoteTuning::Instance().piggyOpenLevels; }

int PiggyBankModel::CurrentGems() {
  currentGems = ReadInt(kGems);
  return currentGems;
}

void PiggyBankModel::SetCurrentGems(int gems) {
  // Only the upper end is limited here; a negative amount is stored as it is, and GetStatus
  // answers NotReady for it.
  currentGems = std::min(gems, maxGems());
  WriteInt(kGems, currentGems);
}

int PiggyBankModel::PiggyIndex() {
  piggyIndex = ReadInt(kIndex);
  return piggyIndex;
}

void PiggyBankModel::SetPiggyIndex(int index) {
  piggyIndex = index;
  WriteInt(kIndex, index);
}

PiggyStatus PiggyBankModel::GetStatus() {
  const int open = LevelDataManager::Instance().OpenLevelsCount();
  const int index = PiggyIndex();
  const int gems = CurrentGems();
  // Past the last entry no piggy is left, so once the index has run through the list the status
  // stays NotReady.
  if (index < 0 || index >= static_cast<int>(openLevels().size())) return PiggyStatus::NotReady;
  // The level count must be passed, not just reached: with an entry of 20, 20 open levels are not
  // enough and 21 are.
  if (open <= openLevels()[static_cast<std::size_t>(index)]) return PiggyStatus::NotReady;
  // A stored amount above the capacity (a capacity lowered by the configuration) is full as well.
  if (gems >= maxGems()) return PiggyStatus::Full;
  if (gems > minBuyGems()) return PiggyStatus::ReadyToBuy;
  if (gems > 0) return PiggyStatus::CanNotBuy;
  // An empty piggy counts as new until SetNewReaded marks its index; the key holds the index, so
  // the next piggy starts unmarked.
  if (gems == 0) return ReadInt(KeyOf(kNewPiggy, index)) == 1 ? PiggyStatus::CanNotBuy : PiggyStatus::NewPiggy;
  return PiggyStatus::NotReady;
}

bool PiggyBankModel::AddGems(int gems) {
  const int before = CurrentGems();
  if (before >= maxGems()) return false;
  SetCurrentGems(SaturatingAdd(before, gems));
  changeAction.Raise();
  // Read back after storing, because the cap may have cut the sum.
  const int now = currentGems;
  if (before < minBuyGems() && now > minBuyGems()) QueuePanel();
  if (now >= maxGems()) QueuePanel();
  return true;
}

void PiggyBankModel::SetPiggyBought() {
  SetPiggyIndex(SaturatingAdd(PiggyIndex(), 1));
  changeAction.Raise();
}

void PiggyBankModel::SetNewReaded() { WriteInt(KeyOf(kNewPiggy, PiggyIndex()), 1); }

}  // namespace fh::game
