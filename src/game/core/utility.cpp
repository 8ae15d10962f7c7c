/*
 * Turns a count of seconds into countdown texts, from a clock face to a single unit. Each
 * formatter cuts the time with Split and then picks the parts to show, so rounding down and the
 * handling of odd input are the same in all of them.
 */
#include "game/core/utility.hpp"

#include <cmath>
#include <cstdint>

namespace fh::game {
namespace {

struct Parts {
  std::int64_t days, hours, minutes, seconds, wholeHours;
};

// A bound far beyond any countdown keeps the arithmetic in range for absurd inputs.
constexpr double kLongest = 1e15;

Parts Split(float seconds) {
  double whole = std::floor(static_cast<double>(seconds));
  if (!(whole > 0.0)) whole = 0.0;  // negative and NaN show as zero
  if (whole > kLongest) whole = kLongest;
  const auto total = static_cast<std::int64_t>(whole);
  // For 90061.9 this gives 1 day, 1 hour, 1 minute, 1 second and 25 whole hours: hours wrap at 24,
  // wholeHours does not.
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60, total / 3600};
}

std::string Two(std::int64_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
std::string Plain(std::int64_t n) { return std::to_string(n); }

}  // namespace

std::string Utility::GetWatchString(float seconds) {
  const Parts p = Split(seconds);
  return Two(p.wholeHours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

std::string Utility::GetFullTimeSting(float seconds) {
  const Parts p = Split(seconds);
  std::string out;
  if (p.days > 0) out += Plain(p.days) + "d ";
  if (p.hours > 0) out += Plain(p.hours) + "h ";
  if (p.minutes > 0) out += Plain(p.minutes) + "m ";
  out += Plain(p.seconds) + "s ";
  return out;
}

std::string Utility::GetTimeShortSting(float seconds) {
  const Parts p = Split(seconds);
  // Whole hours are not shown, so 3725 seconds reads 02:05.
  return Two(p.minutes) + ":" + Two(p.seconds);
}

std::string Utility::GetTimeSting(float seconds) {
  const Parts p = Split(seconds);
  std::string out;
  // Counts the units written, at most two: 90061 gives "1d 1h ", while 3600 skips its zero minutes
  // and gives "1h 00s".
  int parts = 0;
  if (p.days > 0) out += Plain(p.days) + "d ", ++parts;
  if (p.hours > 0) out += Plain(p.hours) + "h ", ++parts;
  if (parts < 2 && p.minutes > 0) out += Two(p.minutes) + "m ", ++parts;
  if (parts < 2) out += Two(p.seconds) + "s";
  return out;
}

std::string Utility::GetOneTimeSting(float seconds) {
  const Parts p = Split(seconds);
  if (p.days > 0) return Plain(p.days) + "d ";
  if (p.hours > 0) return Plain(p.hours) + "h";
  if (p.minutes > 0) return Two(p.minutes) + "m";
  return Two(p.seconds) + "s";
}

}  // namespace fh::game
