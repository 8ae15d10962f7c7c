/*
 * Decides at which levels the rating pop-up is offered and counts the good and bad answers, all in
 * stored values. Listeners of actionChange hear of each answer and of each pop-up found due.
 */
#include "game/events/item_rate_model.hpp"

#include <algorithm>

#include "game/core/remote_tuning.hpp"
#include "game/core/stored_value.hpp"

namespace fh::game {
namespace {

constexpr const char* kHasPopUp = "rate_has_popup";
constexpr const char* kGood = "rate_good";
constexpr const char* kBad = "rate_bad";

void RaiseChange() {
  if (!ItemRateModel::actionChange.Empty()) ItemRateModel::actionChange.Raise();
}

}  // namespace

const std::vector<int>& ItemRateModel::popUplevels() { return RemoteTuning::Instance().ratePopUpLevels; }

// A level qualifies when it is in the tuned list and not yet marked. This check does not mark it:
// until SetRateUIHasPopUp is called, asking again returns true and raises the change again.
bool ItemRateModel::ShouldRateUIPopUp(int level) {
  const auto& levels = popUplevels();
  if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
  if (ReadInt(KeyOf(kHasPopUp, level), 0) != 0) return false;
  RaiseChange();
  return true;
}

void ItemRateModel::SetRateUIHasPopUp(int level) { WriteInt(KeyOf(kHasPopUp, level), 1); }

int ItemRateModel::GetUserGoodTimes() { return ReadInt(kGood, 0); }
int ItemRateModel::GetUserBadTimes() { return ReadInt(kBad, 0); }

void ItemRateModel::GoodTaped() {
  AddToCount(kGood);
  RaiseChange();
}

void ItemRateModel::BadTaped() {
  AddToCount(kBad);
  RaiseChange();
}

}  // namespace fh::game
