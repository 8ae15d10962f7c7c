// The farm's sickle, which harvests every plot at once. It never runs out: the count reads as 1000 whatever
// is stored, though every write is still stored and announced.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class SickleItemModel : public BaseSingleton<SickleItemModel> {
 public:
  static constexpr int kShownCount = 1000;

  int count = 0;
  Action<> actionChanged;

  [[nodiscard]] int Count();  // reads "Sickle_count" into count, answers 1000
  void SetCount(int value);
};

}  // namespace fh::game
