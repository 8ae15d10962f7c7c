// The reward kinds the chests name, and where the level models reach the economy and the farm: the one rule
// that grants a reward, and the sickle counter the level-up reward adds to.
//
// Each hook starts with a working stand-in (gems, coins and points through the wallet, lives through the lives
// model, boosters and sickles straight into their counters) until the economy and the farm put in their own.
#pragma once
#include <functional>
#include <string_view>

namespace fh::game {

// A booster's GameItem is its booster type plus 4.
enum class GameItem {
  Gems = 0,
  Coins = 1,
  Lives = 2,
  Points = 3,
  Turnover = 4,
  Add3Cards = 5,
  AddJoker = 6,
  Wild = 7,
  Fireworks = 8,
  Undo = 9,
  Add5Cards = 10,
};
[[nodiscard]] std::string_view GameItemName(GameItem item);

struct Reward {
  GameItem item = GameItem::Gems;
  int count = 0;
  friend bool operator==(const Reward&, const Reward&) = default;
};

struct LevelHooks {
  std::function<void(GameItem item, int count)> addItem;  // grants a reward of any kind
  std::function<void(int count)> addSickles;              // the farm's sickle counter

  // The live hooks. Assign a member to replace a stand-in; Reset brings all stand-ins back.
  static LevelHooks& Live();
  static void Reset();
};

}  // namespace fh::game
