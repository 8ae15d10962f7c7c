/*
 * Runs a cycle of daily farm bonuses from a stored time and two stored indexes. GetNextBonusTime
 * tells how long until the next bonus, and SaveBonusTime records a claim and moves to the
 * following day's reward. A tick listener calls TimePassOneSeconds, which raises
 * actioStatusChanged when the remaining time has changed.
 */
#include "game/farm/daily_login_farm_model.hpp"

#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/levels/level_data_manager.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {

const std::array<DailyLoginFarmModel::DayReward, DailyLoginFarmModel::kDays>& DailyLoginFarmModel::Rewards() {
  using B = BOOSTER_TYPE;
  using P = UISuccessfullType;
  static const std::array<DayReward, kDays> kRewards = {{
      {{B::BOOSTER_2X}, P::Boost2x},
      {{B::BOOSTER_4X}, P::Boost4x},
      {{B::BOOSTER_10X}, P::Boost10x},
      {{B::BOOSTER_20X}, P::Boost20x},
      {{B::BOOSTER_50X}, P::Boost50x},
      {{B::BOOSTER_100X}, P::Boost100x},
      {{B::BOOSTER_5X, B::BOOSTER_10X, B::BOOSTER_100X}, P::Boost5x10x100x},
  }};
  return kRewards;
}

// Test mode skips both the level requirement and the wait for network time.
bool DailyLoginFarmModel::IsValid() const {
  if (farm::TestMode()) return true;
  return LevelDataManager::Instance().OpenLevelsCount() >= openLevel && farm::NetworkTimeReady();
}

// Returns 0 when a bonus is due, the seconds left while waiting, and -1 when the feature is
// unavailable or the clock is not past the stored time.
int DailyLoginFarmModel::GetNextBonusTime() const {
  const platform::Ticks t = farm::ReadSignedTicks(kTimeKey);
  if (!IsValid()) return -1;
  if (t == 0) return 0;
  if (t < 0) return -1;
  const platform::Ticks now = farm::Now();
  if (now <= t) return -1;
  const long long elapsed = (now - t) / farm::kTicksPerSecond;
  // The stored time is the midnight before the claim, so the wait depends on the time of day:
  // after a claim at 15:00, 54000 seconds already count as elapsed.
  const long long left = (farm::TestMode() ? kTestDaySeconds : kDaySeconds) - elapsed;
  return left > 0 ? static_cast<int>(left) : 0;
}

int DailyLoginFarmModel::BonusIndex() {
  bonusIndex = ReadInt(kIndexKey);
  return bonusIndex;
}
void DailyLoginFarmModel::SetBonusIndex(int index) {
  bonusIndex = index;
  WriteInt(kIndexKey, index);
}
int DailyLoginFarmModel::CurrentBonusInex() {
  currentBonusInex = ReadInt(kCurrentKey);
  return currentBonusInex;
}
void DailyLoginFarmModel::SetCurrentBonusInex(int index) {
  currentBonusInex = index;
  WriteInt(kCurrentKey, index);
}

void DailyLoginFarmModel::SaveBonusTime() {
  const platform::CivilTime now = platform::CivilFromTicks(farm::Now());
  const platform::Ticks midnight = platform::TicksFromCivil(now.year, now.month, now.day, 0, 0, 0);
  WriteText(kTimeKey, std::to_string(midnight));
  // The claimed index is saved before the next one is set, because SetBonusIndex overwrites the
  // value BonusIndex reads.
  SetCurrentBonusInex(BonusIndex());
  // Saturating, so a huge stored index cannot overflow; it then wraps to 0, as the last day does.
  int next = SaturatingAdd(BonusIndex(), 1);
  if (next >= kDays) next = 0;
  SetBonusIndex(next);
}

void DailyLoginFarmModel::TimePassOneSeconds() {
  if (!IsValid()) return;
  const int n = GetNextBonusTime();
  // Skips -1 and repeated values, so once the time reaches 0 listeners are told once and not at
  // each tick.
  if (n >= 0 && n != lastNextTime) {
    lastNextTime = n;
    actioStatusChanged.Raise();
  }
}

void DailyLoginFarmModel::RegisterTick() {
  TimeManager::Instance().SetTickListener(TickListener::DailyLoginFarm, [] { Instance().TimePassOneSeconds(); });
}

}  // namespace fh::game
