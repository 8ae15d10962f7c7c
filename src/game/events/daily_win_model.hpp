// The daily-win sticker card: the first won level of a day earns a sticker, six fill the card, and a full card
// is claimed for four booster rewards shown in the reward box. The won-level flow sets the win flag, the
// finish chain announces a due sticker, and the maps' chain opens the card, which sticks it on.
#pragma once
#include <array>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/economy/game_item.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class DailyWinModel : public BaseSingleton<DailyWinModel> {
 public:
  static constexpr int kOpenLevels = 11;
  int dailyWinMaxCount = 6;

  DailyWinModel();

  RewardItems rewards;           // the four rewards of a full card
  platform::Ticks lastTime = 0;  // read by the test-mode accelerator only

  static const std::array<GameItem, 4> itemList;
  static const std::array<int, 4> itemCountList;
  static const std::array<int, 4> unlimitedSecondsList;

  [[nodiscard]] bool IsValid() const;
  void SetFirstWin(bool isWin);
  [[nodiscard]] bool IsFirstWin() const;
  [[nodiscard]] int GetFirsrtWinCount() const;
  // Adds to the sticker count (never below 0); whether the card is then full.
  bool ChangeFirstWinCount(int count);
  // A sticker is due.
  bool IsDailyFirstWin();
  // Today's sticker is on the card.
  [[nodiscard]] bool IsCollectSticker() const;
  void SetDailyWineTime(platform::Ticks time);
  void SetDailyWinState();
  void RefreshTime();

  // A claimed card whose rewards have not been paid yet: the card is empty already, so the rewards stay owed
  // (across restarts) until the reward box pays them.
  [[nodiscard]] bool RewardsOwed() const;
  void SetRewardsOwed(bool owed);
  // Empties a full card and leaves its rewards owed; false, changing nothing, when the card is not full.
  bool ClaimCard();
  // Pays owed rewards once; false when nothing was owed.
  bool PayOwedRewards();

 private:
  Action<>::Subscription networkTime_;
};

}  // namespace fh::game
