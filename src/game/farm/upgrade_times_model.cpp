/*
 * Keeps the chosen step in the stored values, rereading it on each Steps call.
 */
#include "game/farm/upgrade_times_model.hpp"

#include "game/core/stored_value.hpp"

namespace fh::game {

UpgradeSteps UpgradeTimesModel::Steps() {
  steps = static_cast<UpgradeSteps>(ReadIndex(kKey, 0, 0, 2));
  return steps;
}

void UpgradeTimesModel::SetSteps(UpgradeSteps value) {
  steps = value;
  WriteInt(kKey, static_cast<int>(value));
}

void UpgradeTimesModel::ChangeSteps() {
  int next = static_cast<int>(Steps()) + 1;
  // UpgradeMax is 2, so the next step would be 3 and wraps to 0, Upgrade1.
  if (next > static_cast<int>(UpgradeSteps::UpgradeMax)) next = 0;
  SetSteps(static_cast<UpgradeSteps>(next));
  actionStepsChanged.Raise();
}

}  // namespace fh::game
