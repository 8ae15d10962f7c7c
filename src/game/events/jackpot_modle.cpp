/*
 * Keeps the jackpot's counts, instants and previous winner in the stored values, while
 * jackpotType_, bonusType and lastNextTime live in the object alone. Once RegisterTick has run, a
 * clock tick reaches TimePassOneSeconds, which asks IsValid, then GetNextJackpotTime, and raises
 * OnPassOneSecond when the seconds left have changed. IsValid is more than a question: it can
 * write the gift drops, so a tick alone may change the free count.
 */
#include "game/events/jackpot_modle.hpp"

#include <cstdlib>

#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/events/prize_clock.hpp"
#include "game/levels/level_data_manager.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kFreeTimes = "JackpotFreeTimes";
constexpr const char* kFirstPlay = "FirstPlayJackpot";
constexpr const char* kLeftTime = "Jackpot_leftTime";
constexpr const char* kDropCount = "JackpotDropCount";
constexpr const char* kBonusType = "JackpotBonusType";
constexpr const char* kGoodCount = "JackpotGoodCount";
constexpr const char* kGoodDay = "JackpotGoodTimeYear";  // holds the day of the year, as it always has
constexpr const char* kGoodHour = "JackpotGoodTimeHour";
constexpr const char* kGoodMinute = "JackpotGoodTimeMinute";
constexpr const char* kGoodSecond = "JackpotGoodTimeSecond";
constexpr const char* kChangeInformation = "isChangeInformation";
constexpr const char* kWinnerIcon = "JackpotPreviousWinnerIcon";
constexpr const char* kWinnerName = "JackpotPreviousWinnerName";
constexpr const char* kWinnerHour = "JackpotWinnerTimeHour";
constexpr const char* kWinnerMinute = "JackpotWinnerTimeMinute";

constexpr int kDaySeconds = 86400;

platform::CivilTime Device() { return platform::CivilFromTicks(prize::DeviceNow()); }

// Gregorian leap rule: 2000 and 2024 have 366 days, 1900 has 365.
int DaysInYear(int year) {
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return leap ? 366 : 365;
}

}  // namespace

const std::array<std::string_view, 30>& JackpotModle::winnerName() {
  static constexpr std::array<std::string_view, 30> kNames = {
      "Ada",    "Bram",   "Celia", "Dorian", "Elsie",  "Fenwick", "Greta",   "Hollis", "Ivy",    "Jasper",
      "Kestra", "Linnea", "Milo",  "Nell",   "Orrin",  "Pippa",   "Quill",   "Rowan",  "Saffie", "Tobin",
      "Una",    "Vesper", "Wren",  "Xander", "Yarrow", "Zinnia",  "Bramble", "Clover", "Hazel",  "Thistle"};
  return kNames;
}

// Raises the action on every call, even when the type stays the same, and only after the field is
// set, so that a listener reads the new type.
void JackpotModle::SetJackpotType(JackpotType type) {
  jackpotType_ = type;
  OnChnageJackpotType.Raise();
}

bool JackpotModle::IsValid() {
  if (prize::TestMode()) return true;
  if (LevelDataManager::Instance().OpenLevelsCount() < validLevelCount) return false;
  // Test mode returns before this point and so hands out no gift. Clearing the mark right after
  // the gift keeps later calls from adding two more. OnChangeFreeTimes is not raised here.
  if (GetFirstPlay()) {
    WriteInt(kFreeTimes, SaturatingAdd(GetFreeCount(), 2));
    SetFirstPlay(false);
  }
  return true;
}

int JackpotModle::GetFreeCount() const { return ReadInt(kFreeTimes); }

void JackpotModle::ChangeFreeCount(int count) {
  WriteInt(kFreeTimes, SaturatingAdd(GetFreeCount(), count, 0));
  OnChangeFreeTimes.Raise();
}

// Not const because IsValid may write the gift. A period begun 3600 seconds ago leaves 172800 -
// 3600 = 169200.
int JackpotModle::GetNextJackpotTime() {
  if (!IsValid()) return -1;
  return prize::PeriodLeft(kLeftTime, kRefillSeconds);
}

void JackpotModle::ChangeJackpotTime() { WriteText(kLeftTime, std::to_string(prize::GameNow())); }

// Zero and above count as the first play and only a negative number as played, which is why
// SetFirstPlay writes -1 rather than 0 for false.
bool JackpotModle::GetFirstPlay() const { return ReadInt(kFirstPlay) >= 0; }
void JackpotModle::SetFirstPlay(bool isFirst) { WriteInt(kFirstPlay, isFirst ? 1 : -1); }

void JackpotModle::ChangeJackpotBonusType(BonusType type) { WriteInt(kBonusType, static_cast<int>(type)); }
BonusType JackpotModle::GetJackpotBonusType() const {
  // The bounds 0 to 7 keep the cast inside the enum, and the result usable as an index into
  // bonusCount.
  return static_cast<BonusType>(ReadIndex(kBonusType, 0, 0, static_cast<int>(BonusType::Uncommon2)));
}

int JackpotModle::GetJackpotGoodCount() const { return ReadInt(kGoodCount); }
void JackpotModle::ChangeJackpotGoodCount(int value) {
  // Adding stops at the full count, so 4 and 3 give 5. SetJackpotGoodCount writes its value
  // without this cap.
  WriteInt(kGoodCount, std::min(SaturatingAdd(GetJackpotGoodCount(), value), JackpotFulllGoodCount));
}
void JackpotModle::SetJackpotGoodCount(int value) { WriteInt(kGoodCount, value); }

void JackpotModle::ChangeJacpotGoodTime(int hours) {
  const platform::CivilTime now = Device();
  WriteInt(kGoodDay, now.dayOfYear);
  WriteInt(kGoodHour, now.hour);
  WriteInt(kGoodMinute, now.minute);
  // The whole cooldown is carried in the seconds part: two hours from second 30 store 7230. The
  // reader accepts at most seven days of seconds here, which limits `hours`.
  WriteInt(kGoodSecond, now.second + hours * 3600);
}

int JackpotModle::GetJackpotGoodTime() const {
  const platform::CivilTime now = Device();
  // The parts as written (a day of the year, an hour, a minute, seconds up to a few days on); damaged ones read as now.
  int days = ReadIndex(kGoodDay, now.dayOfYear, 0, 366) - now.dayOfYear;
  // Only the day of the year is kept. A like is never more than a few hours old, so a day far ahead belongs
  // to the year before (a like on 31 December seen on 1 January) and one far behind to the year after.
  if (days > DaysInYear(now.year - 1) / 2) days -= DaysInYear(now.year - 1);
  // In years of 365 days, day 365 read on day 1 gives 364, over the half of 182, and became -1
  // above; day 1 read on day 365 gives -364 and becomes 1 here.
  if (days < -DaysInYear(now.year) / 2) days += DaysInYear(now.year);
  // The parts are subtracted one by one and may be negative on their own. A two-hour cooldown from
  // 10:15:30 read at 11:00:00 gives -3600 + 900 + 7230 = 4530 seconds.
  return days * kDaySeconds + (ReadIndex(kGoodHour, now.hour, 0, 23) - now.hour) * 3600 +
         (ReadIndex(kGoodMinute, now.minute, 0, 59) - now.minute) * 60 +
         ReadIndex(kGoodSecond, now.second, 0, 7 * kDaySeconds) - now.second;
}

bool JackpotModle::GetChangeInformation() const { return ReadInt(kChangeInformation) > 0; }
void JackpotModle::ChangeInformation(bool changed) { WriteInt(kChangeInformation, changed ? 1 : 0); }

void JackpotModle::ChangeJackpotPreviousWinner(int icon, std::string_view name) {
  WriteInt(kWinnerIcon, icon);
  // Raised after both writes, so that a listener never pairs the new icon with the old name. The
  // winner's time is set separately by SetJackpotWinnerTime.
  WriteText(kWinnerName, name);
  OnChangeJackpotWinnerInformation.Raise();
}
int JackpotModle::GetJackpotWinnerIcon() const { return ReadInt(kWinnerIcon, -1); }
std::string JackpotModle::GetJackpotWinnerName() const { return ReadText(kWinnerName); }

void JackpotModle::SetJackpotWinnerTime() {
  const platform::CivilTime now = Device();
  WriteInt(kWinnerHour, now.hour);
  // May go below zero and is stored that way, with the hour unchanged: minute 2 less 4 is -2, and
  // the reader still gets 2 - (-2) = 4 minutes.
  WriteInt(kWinnerMinute, now.minute - engine::Ctx().random->Range(1, 5));
}

std::string JackpotModle::GetJackpotWinnerTime() const {
  const platform::CivilTime now = Device();
  const int h = ReadIndex(kWinnerHour, now.hour, 0, 23);
  // The lower bound lets the negative minutes written by SetJackpotWinnerTime through; the
  // fallback is one minute ago.
  const int m = ReadIndex(kWinnerMinute, now.minute - 1, -60, 59);
  const int n = std::abs((now.hour - h) * 60 + now.minute - m);
  // Whole hours only: 125 minutes read as 2 hours.
  if (n >= 60) return std::to_string(n / 60) + " hour ago";
  return std::to_string(n) + " min ago";
}

// Adds to the stored count rather than replacing it.
void JackpotModle::SetJackpotDropCount(int count) {
  WriteInt(kDropCount, SaturatingAdd(GetJackpotDropCount(), count, 0));
}
int JackpotModle::GetJackpotDropCount() const { return ReadInt(kDropCount); }

void JackpotModle::TimePassOneSeconds() {
  if (!IsValid()) return;
  const int t = GetNextJackpotTime();
  // A negative time is never announced, and an unchanged one is announced once: when the refill is
  // due the value stays 0, so listeners hear of it a single time.
  if (t < 0 || t == lastNextTime) return;
  lastNextTime = t;
  OnPassOneSecond.Raise();
}

void JackpotModle::RegisterTick() {
  // The instance is looked up at each tick, so the listener holds no pointer to it.
  TimeManager::Instance().SetTickListener(TickListener::Jackpot, [] { Instance().TimePassOneSeconds(); });
}

}  // namespace fh::game
