// The piggy bank: a savings box that fills with gems as won stars are tallied and that the player can buy
// once it holds more than a threshold. Six piggies come in turn, each opening at its own number of open
// levels. The amount is stored at once and never rises above the capacity.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class PiggyStatus { NotReady = 0, NewPiggy = 1, CanNotBuy = 2, ReadyToBuy = 3, Full = 4 };

class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
 public:
  // The settings, which the remote configuration may replace for the rest of the process: the capacity,
  // the amount above which the piggy can be bought, and per piggy the open levels it needs to be passed.
  [[nodiscard]] static int maxGems();
  [[nodiscard]] static int minBuyGems();
  [[nodiscard]] static const std::vector<int>& openLevels();

  // Gems of the k-th star of one tally.
  static constexpr std::array<int, 6> starGems = {10, 20, 40, 20, 40, 80};

  Action<> changeAction;
  int currentGems = 0;
  int piggyIndex = 0;

  [[nodiscard]] int CurrentGems();  // "piggy_gems"
  void SetCurrentGems(int gems);    // clamped to at most maxGems
  [[nodiscard]] int PiggyIndex();   // "piggy_Index"
  void SetPiggyIndex(int index);

  [[nodiscard]] PiggyStatus GetStatus();
  // Adds gems, capped at the capacity; false when the piggy was already full.
  bool AddGems(int gems);
  // The piggy was bought: the next one becomes current.
  void SetPiggyBought();
  void SetNewReaded();
};

}  // namespace fh::game
