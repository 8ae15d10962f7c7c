// The free-spin clocks of the two wheels that give free spins: the daily booster wheel (one free spin per day of
// the game clock, from 15 open levels) and the win-moves wheel of the out-of-cards offer (one free spin every 48
// hours, else 70 gems). Both wait for the network time.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class DailyBoosterWheelModel : public BaseSingleton<DailyBoosterWheelModel> {
 public:
  static constexpr int openLevel = 15;
  static constexpr int kPeriod = 86400;
  static constexpr const char* kKey = "booster_wheel_spin_time";
  static inline Action<> actioStatusChanged;
  int lastNextTime = -1;

  [[nodiscard]] bool IsValid() const;
  // Seconds until the next free spin; 0 due; -1 unavailable (or the clock lies before the stored day).
  [[nodiscard]] int GetNextSpinTime() const;
  // Stores the midnight that began today on the game clock: the next free spin is due at the next midnight.
  void SaveSpinTime();
  void TimePassOneSeconds();
};

class WinMovesWheelModel : public BaseSingleton<WinMovesWheelModel> {
 public:
  static constexpr int openLevel = 1;
  static constexpr int kPeriod = 172800;
  static constexpr int kSpinPrice = 70;
  static constexpr const char* kKey = "win_move_spin_time";
  static inline Action<> actioStatusChanged;
  int lastNextTime = -1;

  [[nodiscard]] bool IsValid() const;
  [[nodiscard]] int GetNextSpinTime() const;
  void SaveSpinTime();
  void TimePassOneSeconds();
};

// Puts both wheels and the jackpot on the game clock's one-second tick.
void RegisterPrizeTicks();

}  // namespace fh::game
