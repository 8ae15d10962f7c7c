// The farm's picks, which open locked plots: the only tool that runs out. Callers test the count before
// they spend; every write is stored at once and announced.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class FarmTools { Pick = 0, Shovel = 1, Sickle = 2 };

class PickItemModel : public BaseSingleton<PickItemModel> {
 public:
  int count = 0;  // the last value read or written
  Action<> actionChanged;

  [[nodiscard]] int Count();  // "pick_count"
  void SetCount(int value);
};

}  // namespace fh::game
