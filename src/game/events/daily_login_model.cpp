/*
 * Keeps the streak day, the date it was last brought up to date and a collected flag per streak
 * day in stored values. GetDailyDay moves the streak: it compares the game date with the stored
 * one, advances or restarts, then stores today, so outside test mode further calls on the same
 * date change nothing. ShowDailyLoginState runs it once network time is ready, and IsDue runs it
 * again before looking up the day's flag.
 */
#include "game/events/daily_login_model.hpp"

#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"
#include "game/events/event_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kDayKey = "DailyDay";
constexpr const char* kYearKey = "DailyLoginYear";
constexpr const char* kDayOfYearKey = "DailyTimeDay";
constexpr const char* kBonusKey = "DailyDayBonus";
constexpr int kTestDayMinutes = 3;

}  // namespace

const std::array<GameItem, 12> DailyLoginModel::itemList = {
    GameItem::Turnover, GameItem::Wild,     GameItem::AddJoker, GameItem::Turnover,
    GameItem::Wild,     GameItem::Turnover, GameItem::Wild,     GameItem::Fireworks,
    GameItem::Undo,     GameItem::Wild,     GameItem::Turnover, GameItem::Add3Cards};
const std::array<int, 12> DailyLoginModel::itemCountList = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::array<int, 12> DailyLoginModel::unlimitedSecondsList = {};

DailyLoginModel::DailyLoginModel() {
  for (std::size_t i = 0; i < itemList.size(); ++i)
    rewardItems.AddItem(itemList[i], itemCountList[i], unlimitedSecondsList[i]);
  if (events::NetworkTimeReady()) {
    ShowDailyLoginState();
  } else if (TimeManager::Exists()) {
    // The callback finds the model through Exists and Instance instead of holding a pointer, so a
    // notification without a live model does nothing.
    networkTime_ = TimeManager::Instance().notifyNetworkTimeGot.Subscribe([] {
      if (Exists()) Instance().ShowDailyLoginState();
    });
  }
}

bool DailyLoginModel::IsValid() const { return events::TestMode() || events::OpenLevels() > openLevel; }

// Day 5 gives 2*5-5 and 2*5-4, entries 5 and 6; a day outside 1 to 7 gives an empty list.
std::vector<int> DailyLoginModel::EntriesOfDay(int day) {
  if (day >= 1 && day <= 3) return {day - 1};
  if (day >= 4 && day <= 6) return {2 * day - 5, 2 * day - 4};
  if (day == 7) return {9, 10, 11};
  return {};
}

int DailyLoginModel::EntriesBefore(int day) { return day <= 3 ? day - 1 : 2 * day - 5; }

// The flags are cleared with the day: flags left from the last round would make IsDue treat the
// new round's days as collected.
void DailyLoginModel::RestartStreak() {
  for (int d = 1; d <= kDays; ++d) SetBonusCollected(d, false);
  WriteInt(kDayKey, 1);
}

int DailyLoginModel::GetDailyDay() {
  RefreshTime();
  const platform::CivilTime now = events::GameDay();
  if (ReadInt(kYearKey) < now.year) {
    RestartStreak();
  } else if (now.dayOfYear != ReadInt(kDayOfYearKey)) {
    // One step per differing date, however many days were missed: streak day 3 stored on day 100
    // of the year becomes 4 on day 105.
    if (ReadInt(kDayKey) >= kDays)
      RestartStreak();
    else
      WriteInt(kDayKey, ReadInt(kDayKey) + 1);
  }
  WriteInt(kYearKey, now.year);
  WriteInt(kDayOfYearKey, now.dayOfYear);
  // A damaged day reads as the streak's first.
  const int day = ReadInt(kDayKey);
  if (day < 1 || day > kDays) {
    RestartStreak();
    return 1;
  }
  return day;
}

bool DailyLoginModel::GetBonusCollected(int dayIndex) const { return ReadInt(KeyOf(kBonusKey, dayIndex)) == 1; }

void DailyLoginModel::SetBonusCollected(int dayIndex, bool isCollected) {
  WriteInt(KeyOf(kBonusKey, dayIndex), isCollected ? 1 : 0);
}

int DailyLoginModel::GetDailyRewardNextTime() const { return events::SecondsToMidnight(events::GameNow()); }

void DailyLoginModel::ShowDailyLoginState() {
  isShowDailyLogin = events::NetworkTimeReady();
  // Set before GetDailyDay, whose RefreshTime would otherwise measure from an older time and, in
  // test mode, could move the streak on.
  lastTime = events::GameNow();
  GetDailyDay();
}

void DailyLoginModel::RefreshTime() {
  if (!events::TestMode()) return;
  const platform::CivilTime now = events::GameDay();
  const platform::CivilTime last = platform::CivilFromTicks(lastTime);
  if (now.dayOfYear == last.dayOfYear && (now.hour - last.hour) * 60 + now.minute - last.minute < kTestDayMinutes)
    return;
  lastTime = events::GameNow();
  events::DebugLog("RefreshDailyLoginTime");
  // Makes the stored date differ from today, so GetDailyDay, which calls this before comparing,
  // sees a new day.
  WriteInt(kDayOfYearKey, now.dayOfYear - 1);
}

bool DailyLoginModel::IsDue() {
  if (!IsValid() || !isShowDailyLogin) return false;
  return !GetBonusCollected(GetDailyDay());
}

}  // namespace fh::game
