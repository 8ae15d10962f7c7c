// Durations in seconds as the short texts of countdowns and timers. The unit letters are the same in every
// language. A negative or unreadable duration shows as zero.
#pragma once
#include <string>

namespace fh::game {

class Utility {
 public:
  static std::string GetWatchString(float seconds);     // "25:01:01": whole hours, minutes, seconds
  static std::string GetFullTimeSting(float seconds);   // "1d 2h 3m 4s ": every non-zero unit, seconds always
  static std::string GetTimeShortSting(float seconds);  // "03:04": minutes and seconds only
  static std::string GetTimeSting(float seconds);       // "1d 2h ": the two leading units
  static std::string GetOneTimeSting(float seconds);    // "1d ": the largest non-zero unit
};

}  // namespace fh::game
