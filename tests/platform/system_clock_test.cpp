/*
 * Turns calendar dates into ticks and back, expecting every field to survive, and pins the tick
 * count of 1970-01-01 so that two matching errors cannot cancel out.
 */
#include "platform/system_clock.hpp"

#include <gtest/gtest.h>

namespace fh::platform {
namespace {

TEST(Civil, RoundTripsKnownDates) {
  struct Case {
    // The day of the year counts from 1, and weekday 1 is Monday: 2027-01-04 gives 4 and 1.
    int y, m, d, h, mi, s, doy, dow;
  };
  // 2000 is a leap year though it ends a century, so March 1 is day 31 + 29 + 1 = 61.
  constexpr Case cases[] = {
      {1, 1, 1, 0, 0, 0, 1, 1},         {1970, 1, 1, 0, 0, 0, 1, 4}, {2024, 2, 29, 23, 59, 59, 60, 4},
      {2026, 12, 31, 12, 0, 0, 365, 4}, {2027, 1, 4, 9, 0, 0, 4, 1}, {2000, 3, 1, 6, 30, 15, 61, 3},
  };
  for (const Case& c : cases) {
    const Ticks t = TicksFromCivil(c.y, c.m, c.d, c.h, c.mi, c.s);
    const CivilTime back = CivilFromTicks(t);
    EXPECT_EQ(back.year, c.y);
    EXPECT_EQ(back.month, c.m);
    EXPECT_EQ(back.day, c.d);
    EXPECT_EQ(back.hour, c.h);
    EXPECT_EQ(back.minute, c.mi);
    EXPECT_EQ(back.second, c.s);
    EXPECT_EQ(back.dayOfYear, c.doy) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(back.dayOfWeek, c.dow) << c.y << "-" << c.m << "-" << c.d;
  }
  // The stored form: ticks since 0001-01-01; 1970-01-01 is a well-known value.
  EXPECT_EQ(TicksFromCivil(1970, 1, 1, 0, 0, 0), 621355968000000000LL);
}

}  // namespace
}  // namespace fh::platform
