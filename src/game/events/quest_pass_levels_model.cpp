/*
 * Keeps three win counters and the debt of a ten-win chest in stored values. AddWin feeds the
 * counters from one win. The day's counter restarts when it is first read on a new day, while the
 * other two run on until a caller or CollectTen resets them. CollectTen turns a full ten-win
 * counter into a debt that stands until SetLevelChestOwed(false).
 */
#include "game/events/quest_pass_levels_model.hpp"

#include "game/core/stored_value.hpp"
#include "game/events/event_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kThreeKey = "PassLevels3";
constexpr const char* kTenKey = "PassLevels10";
constexpr const char* kDayKey = "QuestPassLevels";
constexpr const char* kDayTimeKey = "QuestPassLevelsTime";
constexpr const char* kCollectTimeKey = "QuestPassLevelsCollectTime";
constexpr const char* kOwedKey = "PassLevels10Owed";
constexpr platform::Ticks kDayTicks = 86400LL * platform::kTicksPerSecond;

bool CountsNow() { return events::OpenLevels() > QuestPassLevelsModel::kFromOpenLevels; }

// Expects a stored midnight: read the same day the difference is 0, a day later it is 86400
// seconds and no longer below the limit. A stored 0 means no day was recorded.
bool WithinADay(const char* key) {
  const platform::Ticks stored = ReadInstant(key);
  if (stored == 0) return false;
  return events::Midnight(events::GameNow()) - stored < kDayTicks;
}

}  // namespace

int QuestPassLevelsModel::PassLevels3() const { return ReadCount(kThreeKey); }
void QuestPassLevelsModel::SetPassLevels3(int value) {
  if (CountsNow()) WriteInt(kThreeKey, value);
}
int QuestPassLevelsModel::PassLevels10() const { return ReadCount(kTenKey); }
void QuestPassLevelsModel::SetPassLevels10(int value) {
  if (CountsNow()) WriteInt(kTenKey, value);
}

int QuestPassLevelsModel::IndexLevels() {
  indexLevels = ReadCount(kDayKey);
  if (!IsSameDay()) {
    WriteInstant(kDayTimeKey, events::Midnight(events::GameNow()));
    SetIndexLevels(0);
    return 0;
  }
  return indexLevels;
}

void QuestPassLevelsModel::SetIndexLevels(int value) {
  indexLevels = value;
  WriteInt(kDayKey, value);
}

bool QuestPassLevelsModel::IsSameDay() const { return WithinADay(kDayTimeKey); }

int QuestPassLevelsModel::GetDailyLeftTime() const { return events::SecondsToMidnight(events::GameNow()); }

void QuestPassLevelsModel::SetCollected() { WriteInstant(kCollectTimeKey, events::Midnight(events::GameNow())); }

bool QuestPassLevelsModel::IsCollected() const { return WithinADay(kCollectTimeKey); }

void QuestPassLevelsModel::AddWin() {
  // IndexLevels() rolls the day over before the 1 is added, so the first win of a new day gives 1,
  // whatever yesterday's count was.
  SetIndexLevels(IndexLevels() + 1);
  SetPassLevels3(PassLevels3() + 1);
  SetPassLevels10(PassLevels10() + 1);
}

bool QuestPassLevelsModel::LevelChestOwed() const { return ReadInt(kOwedKey) == 1; }

void QuestPassLevelsModel::SetLevelChestOwed(bool owed) { WriteInt(kOwedKey, owed ? 1 : 0); }

// The counter is cleared without SetPassLevels10, which drops its write unless more than 8 levels
// are open.
bool QuestPassLevelsModel::CollectTen() {
  if (LevelChestOwed()) return true;  // taken before and not yet paid: offered again
  if (PassLevels10() < kTen) return false;
  // Written in the same frame: stored together or not at all.
  WriteInt(kTenKey, 0);
  SetLevelChestOwed(true);
  return true;
}

}  // namespace fh::game
