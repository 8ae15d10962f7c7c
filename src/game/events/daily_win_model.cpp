/*
 * Tracks the sticker card through stored values: a win flag, the sticker count, the date of the
 * last sticker and a mark for unpaid rewards. A sticker is due while the win flag is set and the
 * stored date is not today; SetDailyWineTime stores a date and so ends that for the day. A full
 * card passes through ClaimCard, which empties it and records the debt, and then PayOwedRewards,
 * which grants the rewards.
 */
#include "game/events/daily_win_model.hpp"

#include <algorithm>

#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"
#include "game/events/event_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kFirstWinKey = "DailydayFirstWin";
constexpr const char* kCountKey = "DailyCount";
constexpr const char* kYearKey = "DailyWinTimeYear";
constexpr const char* kDayKey = "DailyWinTimeDayofYear";
constexpr const char* kOwedKey = "DailyWinRewardsOwed";
constexpr int kTestDayMinutes = 3;

}  // namespace

const std::array<GameItem, 4> DailyWinModel::itemList = {GameItem::Turnover, GameItem::Fireworks, GameItem::Add3Cards,
                                                         GameItem::Wild};
// The three lists are read by the same index, so their order must match: the first reward has a
// count of 0 and carries 3600 in the seconds list instead.
const std::array<int, 4> DailyWinModel::itemCountList = {0, 1, 1, 1};
const std::array<int, 4> DailyWinModel::unlimitedSecondsList = {3600, 0, 0, 0};

DailyWinModel::DailyWinModel() {
  for (std::size_t i = 0; i < itemList.size(); ++i)
    rewards.AddItem(itemList[i], itemCountList[i], unlimitedSecondsList[i]);
  if (events::NetworkTimeReady()) {
    SetDailyWinState();
  } else if (TimeManager::Exists()) {
    networkTime_ = TimeManager::Instance().notifyNetworkTimeGot.Subscribe([] {
      if (Exists()) Instance().SetDailyWinState();
    });
  }
}

bool DailyWinModel::IsValid() const {
  return events::TestMode() || (events::OpenLevels() >= kOpenLevels && events::NetworkTimeReady());
}

// While the event is unavailable the flag keeps its old value, for clearing as well as for
// setting.
void DailyWinModel::SetFirstWin(bool isWin) {
  if (IsValid()) WriteInt(kFirstWinKey, isWin ? 1 : 0);
}

bool DailyWinModel::IsFirstWin() const { return ReadInt(kFirstWinKey) == 1; }

int DailyWinModel::GetFirsrtWinCount() const { return std::max(0, ReadInt(kCountKey)); }

// The result tells whether the card is full after the change, 5 plus 1 reaching the default limit
// of 6. A count of 0 serves ClaimCard as a plain test.
bool DailyWinModel::ChangeFirstWinCount(int count) {
  const int next = SaturatingAdd(GetFirsrtWinCount(), count, 0);
  WriteInt(kCountKey, next);
  return next >= dailyWinMaxCount;
}

bool DailyWinModel::IsDailyFirstWin() {
  if (!IsValid() || !IsFirstWin()) return false;
  RefreshTime();
  const platform::CivilTime now = events::GameDay();
  if (now.year == ReadInt(kYearKey)) {
    if (now.dayOfYear == ReadInt(kDayKey)) return false;
    // Only a count above the limit is reset: a card with exactly 6 stickers stays full and can
    // still be claimed.
    if (GetFirsrtWinCount() > dailyWinMaxCount) WriteInt(kCountKey, 0);
    return true;
  }
  // A sticker date from another year empties the card, whatever its count.
  WriteInt(kCountKey, 0);
  return true;
}

bool DailyWinModel::IsCollectSticker() const {
  const platform::CivilTime now = events::GameDay();
  return ReadInt(kYearKey) == now.year && ReadInt(kDayKey) == now.dayOfYear;
}

void DailyWinModel::SetDailyWineTime(platform::Ticks time) {
  const platform::CivilTime c = platform::CivilFromTicks(time);
  WriteInt(kYearKey, c.year);
  WriteInt(kDayKey, c.dayOfYear);
}

void DailyWinModel::SetDailyWinState() {
  const platform::CivilTime now = events::GameDay();
  if (now.year == ReadInt(kYearKey)) {
    if (now.dayOfYear != ReadInt(kDayKey)) SetFirstWin(false);
  } else {
    WriteInt(kCountKey, 0);
    SetFirstWin(false);
  }
  lastTime = events::GameNow();
}

void DailyWinModel::RefreshTime() {
  if (!events::TestMode()) return;
  const platform::CivilTime now = events::GameDay();
  const platform::CivilTime last = platform::CivilFromTicks(lastTime);
  // From 10:58 to 11:01 on one day the sum is 60 + 1 - 58 = 3, which is no longer below the limit,
  // so the refresh goes ahead.
  if (now.dayOfYear == last.dayOfYear && (now.hour - last.hour) * 60 + now.minute - last.minute < kTestDayMinutes)
    return;
  lastTime = events::GameNow();
  events::DebugLog("RefreshDailyWinTime");
  // Moving the sticker date back by a day makes a sticker stored today count as an earlier one, so
  // IsDailyFirstWin can report another.
  WriteInt(kDayKey, SaturatingAdd(ReadInt(kDayKey), -1));
}

bool DailyWinModel::RewardsOwed() const { return ReadInt(kOwedKey) == 1; }

void DailyWinModel::SetRewardsOwed(bool owed) { WriteInt(kOwedKey, owed ? 1 : 0); }

bool DailyWinModel::ClaimCard() {
  if (!ChangeFirstWinCount(0)) return false;
  // The count and the debt are written in the same frame, so they are stored together.
  ChangeFirstWinCount(-GetFirsrtWinCount());
  SetRewardsOwed(true);
  return true;
}

bool DailyWinModel::PayOwedRewards() {
  if (!RewardsOwed()) return false;
  // The debt is cleared before the grant, so a second call, even one made during Grant, finds
  // nothing to pay.
  SetRewardsOwed(false);
  rewards.Grant();
  return true;
}

}  // namespace fh::game
