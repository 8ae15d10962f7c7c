/*
 * Compares five duration formatters with fixed texts, one table row per duration, and then feeds
 * them values that are not usable durations. Every row runs through all five, so their differences
 * show side by side. Spaces at the end are part of the expected text.
 */
#include "game/core/utility.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace fh::game {
namespace {

TEST(Utility, EveryFormatterOnTheWorkedExamples) {
  struct Case {
    // Fractions are cut, not rounded: 59.9 shows 59. The watch text lets hours pass 24, as in
    // 26:03:04 for 93784, while the short text drops the hours and shows 03:04.
    float seconds;
    // Zero units are skipped: 3605 gives 1h 05s in the two-unit form because there are no minutes.
    const char *watch, *full, *shortText, *two, *one;
  };
  const Case cases[] = {
      {0, "00:00:00", "0s ", "00:00", "00s", "00s"},
      {59.9f, "00:00:59", "59s ", "00:59", "59s", "59s"},
      {60, "00:01:00", "1m 0s ", "01:00", "01m 00s", "01m"},
      {61, "00:01:01", "1m 1s ", "01:01", "01m 01s", "01m"},
      {3600, "01:00:00", "1h 0s ", "00:00", "1h 00s", "1h"},
      {3605, "01:00:05", "1h 5s ", "00:05", "1h 05s", "1h"},
      {3661, "01:01:01", "1h 1m 1s ", "01:01", "1h 01m ", "1h"},
      {86399, "23:59:59", "23h 59m 59s ", "59:59", "23h 59m ", "23h"},
      {86400, "24:00:00", "1d 0s ", "00:00", "1d 00s", "1d "},
      {86520, "24:02:00", "1d 2m 0s ", "02:00", "1d 02m ", "1d "},
      {90061, "25:01:01", "1d 1h 1m 1s ", "01:01", "1d 1h ", "1d "},
      {93784, "26:03:04", "1d 2h 3m 4s ", "03:04", "1d 2h ", "1d "},
      {360000, "100:00:00", "4d 4h 0s ", "00:00", "4d 4h ", "4d "},
      {2764800, "768:00:00", "32d 0s ", "00:00", "32d 00s", "32d "},
      {34560000, "9600:00:00", "400d 0s ", "00:00", "400d 00s", "400d "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Utility::GetWatchString(c.seconds), c.watch);
    EXPECT_EQ(Utility::GetFullTimeSting(c.seconds), c.full);
    EXPECT_EQ(Utility::GetTimeShortSting(c.seconds), c.shortText);
    EXPECT_EQ(Utility::GetTimeSting(c.seconds), c.two);
    EXPECT_EQ(Utility::GetOneTimeSting(c.seconds), c.one);
  }
}

// Negative values and NaN take the zero text; positive infinity only has to give some text.
TEST(Utility, NegativeAndUnreadableDurationsShowAsZero) {
  for (float seconds :
       {-1.0f, -86400.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(Utility::GetWatchString(seconds), "00:00:00");
    EXPECT_EQ(Utility::GetFullTimeSting(seconds), "0s ");
    EXPECT_EQ(Utility::GetTimeSting(seconds), "00s");
    EXPECT_EQ(Utility::GetOneTimeSting(seconds), "00s");
  }
  EXPECT_FALSE(Utility::GetFullTimeSting(std::numeric_limits<float>::infinity()).empty());
}

}  // namespace
}  // namespace fh::game
