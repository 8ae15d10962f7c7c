/*
 * Keeps each booster's state under preference keys made of a prefix and the booster's name, such
 * as "booster_count_Wild". Changes go to the store first and then raise an action, on which
 * displays can read the new state through the queries. Unlock checks compare the number of open
 * levels with a fixed table, and the unlimited window runs on the device clock, not on the game
 * clock.
 */
#include "game/economy/booster_model.hpp"

#include "engine/context.hpp"
#include "game/core/stored_value.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kCount = "booster_count_";
constexpr std::string_view kChecked = "booster_checked_";
constexpr std::string_view kShowTip = "booster_show_tip_";
constexpr std::string_view kShowed = "booster_showed_";
constexpr std::string_view kNewAdd = "booster_new_add_";
constexpr std::string_view kUnlimitedEnd = "booster_unlimited_end_time_";

platform::Ticks DeviceNow() { return engine::Ctx().clock->Now(); }

}  // namespace

std::string BoosterModel::Key(std::string_view prefix, BoosterType type) {
  return std::string(prefix).append(BoosterTypeName(type));
}

bool BoosterModel::IsUnLocked(BoosterType type) const {
  return LevelDataManager::Instance().OpenLevelsCount() >= boosterUnlockLevels[Slot(type)];
}

int BoosterModel::GetCount(BoosterType type) const { return ReadCount(Key(kCount, type)); }

bool BoosterModel::ChangeCount(BoosterType type, int count, bool isBonus) {
  // Summed in long long, so the test below sees the true sign even where an int sum would
  // overflow.
  const long long now = static_cast<long long>(GetCount(type)) + count;
  bool result = false;
  if (now >= 0) {
    WriteInt(Key(kCount, type), static_cast<int>(now));
    // The count is already stored here, so a listener of OnChangeBoosterType reads 0 and the
    // cleared selection together.
    if (now == 0) SetChecked(type, false);
    result = true;
  }
  if (count > 0 && isBonus) {
    // Raised after the count is written but before the mark, so a listener reads the new count and
    // the earlier mark.
    actionAddCountOrTime.Raise();
    WriteInt(Key(kNewAdd, type), 1);
  }
  return result;
}

bool BoosterModel::IsChecked(BoosterType type) const { return ReadInt(Key(kChecked, type)) == 1; }

void BoosterModel::SetChecked(BoosterType type, bool isChecked) {
  WriteInt(Key(kChecked, type), isChecked ? 1 : 0);
  OnChangeBoosterType.Raise();
}

bool BoosterModel::IsShowTips(BoosterType type) const { return ReadInt(Key(kShowTip, type)) == 1; }

void BoosterModel::SetShowTips(BoosterType type, bool isShow) {
  WriteInt(Key(kShowTip, type), isShow ? 1 : 0);
  OnChangeBoosterType.Raise();
}

bool BoosterModel::HasNewShowed(BoosterType type) const { return IsUnLocked(type) && ReadInt(Key(kShowed, type)) == 0; }

void BoosterModel::SetNewShowed(BoosterType type) { WriteInt(Key(kShowed, type), 1); }

bool BoosterModel::IsBoosterNewAdded(BoosterType type) const { return ReadInt(Key(kNewAdd, type)) == 1; }

void BoosterModel::SetBoosterNewAddedRead(BoosterType type) { WriteInt(Key(kNewAdd, type), 0); }

platform::Ticks BoosterModel::GetUnlimitedEndTime(BoosterType type) const {
  return ReadInstant(Key(kUnlimitedEnd, type));
}

int BoosterModel::GetUnlimitedLeftTime(BoosterType type) const {
  const platform::Ticks end = GetUnlimitedEndTime(type);
  if (end == 0) return 0;
  // Fractions are cut off: 1.9 seconds left reads as 1, and the last part of a second as 0.
  const platform::Ticks left = end - DeviceNow();
  if (left <= 0) return 0;
  return static_cast<int>(left / platform::kTicksPerSecond);
}

void BoosterModel::AddUnlimitedTime(BoosterType type, int seconds) {
  platform::Ticks base = DeviceNow();
  const platform::Ticks end = GetUnlimitedEndTime(type);
  // With 60 seconds left, adding 300 gives 360; after the end has passed, the same call gives 300
  // from now.
  if (end != 0 && end > base) base = end;
  WriteInstant(Key(kUnlimitedEnd, type), base + static_cast<platform::Ticks>(seconds) * platform::kTicksPerSecond);
  actionAddCountOrTime.Raise();
  WriteInt(Key(kNewAdd, type), 1);
}

int BoosterModel::GetNewBooster() const {
  const int open = LevelDataManager::Instance().OpenLevelsCount();
  int result = -1;
  for (int i = 0; i < kBoosterCount; ++i) {
    const auto type = static_cast<BoosterType>(i);
    // Boosters that unlock at level 1 are passed over. The loop runs on after a match, so the
    // highest enum value wins, not the latest unlock: with 20 levels open and nothing announced
    // the result is Fireworks (level 16), although AddJoker unlocks at 19.
    if (boosterUnlockLevels[Slot(type)] >= 2 && open >= boosterUnlockLevels[Slot(type)] &&
        ReadInt(Key(kShowed, type)) == 0)
      result = i;
  }
  return result;
}

}  // namespace fh::game
