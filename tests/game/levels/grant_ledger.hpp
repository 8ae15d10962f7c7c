// What the player holds of each reward kind, read from the store where the game keeps it, so a test sees the
// rewards a chest or a panel really granted: the wallet and the booster counts since the ledger was started
// (lives are counted from the clock and are not followed).
#pragma once
#include <map>
#include <span>

#include <string>

#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/game_item.hpp"

namespace fh::game {

class GrantLedger {
 public:
  using Totals = std::map<GameItem, int>;

  // The player's data service comes first, as at start-up, so the first run's grants are not counted.
  void Start() {
    (void)DataManager::Instance();
    base_ = Holdings();
  }
  // Each kind that changed since Start, by how much.
  [[nodiscard]] Totals Granted() const {
    Totals change;
    for (const auto& [item, now] : Holdings())
      if (now != base_.at(item)) change[item] = now - base_.at(item);
    return change;
  }
  [[nodiscard]] static Totals Sum(std::span<const Reward> rewards) {
    Totals sum;
    for (const Reward& r : rewards) sum[r.item] += r.count;
    return sum;
  }

 private:
  static Totals Holdings() {
    Totals held;
    held[GameItem::Gems] = ReadCount("gems_count");
    held[GameItem::Coins] = ReadCount("gold_count");
    held[GameItem::Points] = ReadCount("points_count");
    for (int b = 0; b < kBoosterCount; ++b)
      held[static_cast<GameItem>(kFirstBoosterItem + b)] =
          ReadCount("booster_count_" + std::string(BoosterTypeName(static_cast<BoosterType>(b))));
    return held;
  }
  Totals base_;
};

}  // namespace fh::game
