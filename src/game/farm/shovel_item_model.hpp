// The farm's shovels, which pay for plot upgrades, and the upgrade mode the shovel button toggles. Shovels
// never run out: the count reads as 10000 whatever is stored, though every write is still stored, so a gain
// of n stores 10000 + n and the next read is 10000 again.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class ShovelItemModel : public BaseSingleton<ShovelItemModel> {
 public:
  static constexpr int kShownCount = 10000;

  bool isChecked = false;  // upgrade mode; never stored
  int count = 0;
  Action<> actionCheckChanged;
  Action<> actionCountChanged;

  [[nodiscard]] int Count();  // reads "shovel_count" into count, answers 10000
  void SetCount(int value);
  [[nodiscard]] bool IsChecked() const { return isChecked; }
  void SetIsChecked(bool checked);
};

}  // namespace fh::game
