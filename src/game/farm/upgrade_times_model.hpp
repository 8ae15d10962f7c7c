// The size of the upgrade every plot offers in upgrade mode, chosen farm-wide: one level, ten, or as many as
// the farm cash buys. The choice survives restarts.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class UpgradeSteps { Upgrade1 = 0, Upgrade10 = 1, UpgradeMax = 2 };

class UpgradeTimesModel : public BaseSingleton<UpgradeTimesModel> {
 public:
  static constexpr const char* kKey = "farm_upgrade_steps";

  UpgradeSteps steps = UpgradeSteps::Upgrade1;
  Action<> actionStepsChanged;

  [[nodiscard]] UpgradeSteps Steps();
  void SetSteps(UpgradeSteps value);  // stores; raises nothing
  // 1x, 10x, Max, then 1x again; raises actionStepsChanged.
  void ChangeSteps();
};

}  // namespace fh::game
