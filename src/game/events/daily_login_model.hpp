// The seven-day login calendar: a streak day from 1 to 7 that moves on by one on each new calendar day on which
// the game looks at it, starts again after day 7 and in a new year, and one to three boosters to collect once
// on each streak day. The maps' pop-up chain and the power-ups hub open its panel.
#pragma once
#include <array>
#include <vector>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/economy/game_item.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class DailyLoginModel : public BaseSingleton<DailyLoginModel> {
 public:
  static constexpr int kDays = 7;
  static inline int openLevel = 6;

  DailyLoginModel();

  bool isShowDailyLogin = false;  // the network time has arrived and the streak is brought up to date
  RewardItems rewardItems;        // twelve entries, day by day
  platform::Ticks lastTime = 0;   // the last synchronisation; read by the test-mode accelerator only

  static const std::array<GameItem, 12> itemList;
  static const std::array<int, 12> itemCountList;
  static const std::array<int, 12> unlimitedSecondsList;

  [[nodiscard]] bool IsValid() const;
  // Brings the streak up to date and returns it (1 to 7).
  int GetDailyDay();
  [[nodiscard]] bool GetBonusCollected(int dayIndex) const;
  void SetBonusCollected(int dayIndex, bool isCollected);
  // Seconds to the game clock's next midnight.
  [[nodiscard]] int GetDailyRewardNextTime() const;
  void ShowDailyLoginState();
  void RefreshTime();

  // The reward entries of a streak day, and the number of entries of the days before it.
  [[nodiscard]] static std::vector<int> EntriesOfDay(int day);
  [[nodiscard]] static int EntriesBefore(int day);
  // The map chain's calendar step: available, showable and today's reward not collected (brings the day up).
  bool IsDue();

 private:
  void RestartStreak();
  Action<>::Subscription networkTime_;
};

}  // namespace fh::game
