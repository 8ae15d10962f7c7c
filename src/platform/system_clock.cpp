/*
 * Converts between civil dates and ticks counted from 0001-01-01, and reads the system's clocks.
 * Both conversions go through a day number, 0 being 0001-01-01, and reckon in 400-year eras of
 * 146097 days. Now sends the local wall time down the same path as a given date, while Monotonic
 * stands apart from the calendar.
 */
#include "platform/system_clock.hpp"

#include <chrono>
#include <ctime>

namespace fh::platform {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so the leap day comes last and one formula fits the month lengths.
  // 0001-01-01 becomes day 306 of year 0, and the result is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;  // 719162 days from 0001-01-01 to 1970-01-01
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

Ticks TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return ((days * 24 + hour) * 60 + minute) * 60 * kTicksPerSecond + static_cast<Ticks>(second) * kTicksPerSecond;
}

CivilTime CivilFromTicks(Ticks ticks) {
  std::int64_t secs = ticks / kTicksPerSecond;
  std::int64_t days = secs / 86400;
  std::int64_t rem = secs % 86400;
  // Division truncates towards zero, so a time before day 0 borrows a day: -1 second becomes day
  // -1 with 86399 seconds, 23:59:59.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  // Back from days since 0001-01-01 to a civil date.
  std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days come out before the division; the last term keeps the era's final day, 146096, in
  // year 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
  CivilTime t{};
  t.year = static_cast<int>(y);
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  t.dayOfYear = kBefore[t.month - 1] + t.day + (t.month > 2 && IsLeap(t.year) ? 1 : 0);
  t.dayOfWeek = static_cast<int>(((days % 7) + 7 + 1) % 7);  // 0001-01-01 was a Monday
  return t;
}

// Local time, so it can jump or repeat when the zone's offset changes.
Ticks SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
  return TicksFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec) +
         sub * 10;
}

// Counts from an arbitrary start and never runs backwards; only differences have meaning.
double SystemClock::Monotonic() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace fh::platform
