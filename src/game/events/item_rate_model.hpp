// The rating prompt's counts: at which levels the prompt may appear (once each), and how often the player gave
// a high or a low answer. The rate button on the map and the map's pop-up chain read it.
#pragma once
#include <vector>

#include "game/core/action.hpp"

namespace fh::game {

class ItemRateModel {
 public:
  ItemRateModel() = delete;

  // The levels at which the prompt may appear: the built-in list, or the one the configuration reply sent.
  [[nodiscard]] static const std::vector<int>& popUplevels();

  // True when the level is a prompt level and the prompt has not yet appeared there; then also raises
  // actionChange.
  static bool ShouldRateUIPopUp(int level);
  static void SetRateUIHasPopUp(int level);

  [[nodiscard]] static int GetUserGoodTimes();  // "rate_good"
  [[nodiscard]] static int GetUserBadTimes();   // "rate_bad"
  static void GoodTaped();
  static void BadTaped();

  static inline Action<> actionChange;
};

}  // namespace fh::game
