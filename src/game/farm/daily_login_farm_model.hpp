// The farm's own seven-day login: once a day by the game clock the next of seven rewards of ten-minute farm
// boosters may be collected. The days follow each other whatever the gaps; after the seventh comes the first.
#pragma once
#include <array>
#include <vector>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/farm/booster_data_manager.hpp"
#include "game/ui/ui_successful.hpp"

namespace fh::game {

class DailyLoginFarmModel : public BaseSingleton<DailyLoginFarmModel> {
 public:
  static constexpr int openLevel = 10;
  static constexpr int kDays = 7;
  static constexpr int kDaySeconds = 86400;
  static constexpr int kTestDaySeconds = 10;
  static constexpr const char* kTimeKey = "daily_farm_bonus_time";
  static constexpr const char* kIndexKey = "daily_login_bonus_index";
  static constexpr const char* kCurrentKey = "daily_login_current_bonus_index";

  // One day's reward: the boosters added (ten minutes each) and the success picture.
  struct DayReward {
    std::vector<BOOSTER_TYPE> boosters;
    UISuccessfullType picture;
  };
  static const std::array<DayReward, kDays>& Rewards();

  static inline Action<> actioStatusChanged;
  int lastNextTime = -1;
  int bonusIndex = 0;
  int currentBonusInex = 0;

  [[nodiscard]] bool IsValid() const;
  // -1 not available (or the clock lies before the stored day); 0 due; else the seconds until due.
  [[nodiscard]] int GetNextBonusTime() const;
  [[nodiscard]] int BonusIndex();
  void SetBonusIndex(int index);
  [[nodiscard]] int CurrentBonusInex();
  void SetCurrentBonusInex(int index);
  void SaveBonusTime();
  void TimePassOneSeconds();
  // Puts the model on the game clock's one-second tick.
  static void RegisterTick();
};

}  // namespace fh::game
