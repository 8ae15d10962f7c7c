/*
 * Checks the helpers between the preference store and the game: sums that stop at their limits,
 * readers that turn damaged values into defaults, and writers that refuse or correct a bad value.
 * The sums are tested on numbers alone. The other tests either put a raw value into the store and
 * read it through a helper, or write through a helper and look at the raw text, which fixes the
 * stored format from both sides.
 */
#include "game/core/stored_value.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core_fixture.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/events/item_rate_model.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {
namespace {

using StoredValue = CoreFixture;

TEST(Saturating, SumsStopAtTheEndsOfTheirRange) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr long long kHuge = std::numeric_limits<long long>::max();
  struct Case {
    int value;
    long long delta;
    int low, sum;
  };
  // kMax plus kMin is 2147483647 - 2147483648 = -1 and needs no stop, while 3 - 5 = -2 is lifted
  // to the low end 0.
  const Case cases[] = {
      {5, 3, kMin, 8},        {kMax, 1, kMin, kMax},  {kMax - 1, 13, kMin, kMax}, {kMin, -1, kMin, kMin},
      {kMax, kMin, kMin, -1}, {0, kHuge, kMin, kMax}, {0, -kHuge, kMin, kMin},    {3, -5, 0, 0},
      {kMin, kHuge, 0, kMax}, {-7, 2, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.value, c.delta, c.low), c.sum) << c.value << " + " << c.delta;
  constexpr std::int64_t kTop = 3'155'378'975'999'999'999, kWide = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(SaturatingAdd64(kTop - 5, 10, 0, kTop), kTop);
  // The true sum does not fit in 64 bits, and signed overflow is undefined, so the limit has to be
  // tested before adding.
  EXPECT_EQ(SaturatingAdd64(kWide, kWide, 0, kTop), kTop);
  EXPECT_EQ(SaturatingAdd64(5, -kWide, 0, kTop), 0);
  EXPECT_EQ(SaturatingAdd64(5, 7, 0, kTop), 12);
  // This product fits and must come out exact; the next two do not, and stop at the end their sign
  // points to.
  EXPECT_EQ(SaturatingMul64(2147483647, 10'000'000), 21474836470000000);
  EXPECT_EQ(SaturatingMul64(kWide / 2, 10'000'000), kWide);
  EXPECT_EQ(SaturatingMul64(-kWide / 2, 10'000'000), std::numeric_limits<std::int64_t>::min());
}

// Counters that a stored value has put at the top of their range stay there when the game counts on.
TEST_F(StoredValue, StoredCountersAtTheirMaximumStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    const char* key;
    std::function<void()> count;
  } cases[] = {
      {"start_times", [] { (void)DataManager::Instance(); }},
      {"rate_good", [] { ItemRateModel::GoodTaped(); }},
      {"JackpotFreeTimes", [] { JackpotModle::Instance().ChangeFreeCount(3); }},
      {"level_play_times7", [] { LevelDataManager::Instance().AddOneLevelPlayTimes(7); }},
      {"tap_times_x", [] { AddToCount("tap_times_x"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The maximum is stored first, so the count meets 2147483647, where a plain + 1 would overflow
    // int.
    store.SetInt(c.key, kMax);
    c.count();
    EXPECT_EQ(store.GetInt(c.key, 0), kMax);
  }
  store.SetInt("n", -4);  // a damaged negative count counts from 0
  EXPECT_EQ(AddToCount("n", 2), 2);
}

TEST_F(StoredValue, DamagedTextsReadAsTheirDefaults) {
  struct Case {
    const char* stored;
    platform::Ticks instant;  // ReadInstant
    platform::Ticks length;   // ReadLength
    const char* amount;       // ReadAmount, full text
  };
  // The readers judge the same text separately. 3155378976000000000 is one above kTop, so it is no
  // instant or length but still an amount. For amounts a leading space is passed over, while a
  // trailing one is taken as a suffix and spoils the number.
  const Case cases[] = {
      {"638712000000000000", 638712000000000000, 638712000000000000, "638712000000000000"},
      {"0", 0, 0, "0"},
      {"", 0, 0, "0"},
      {"-5", 0, 0, "0"},  // a negative amount is no wallet amount
      {"12abc", 0, 0, "0"},
      {"1.5K", 0, 0, "1.5K"},
      {"99999999999999999999", 0, 0, "99999999999999999999"},  // beyond a tick count, but an amount
      {"3155378976000000000", 0, 0, "3155378976000000000"},    // past the calendar's end
      {" 12", 0, 0, "12"},
      {"nan", 0, 0, "0"},
      {"1e999", 0, 0, "0"},
      {" 5 ", 0, 0, "0"},  // an unknown suffix is no unit of its own
      {"9.99zz", 0, 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store.SetString("k", c.stored);
    EXPECT_EQ(ReadInstant("k"), c.instant);
    EXPECT_EQ(ReadLength("k"), c.length);
    // The expected text goes through BigNum too, so the table need not follow the form
    // GetRealString prints.
    EXPECT_EQ(ReadAmount("k").GetRealString(), BigNum(c.amount).GetRealString());
  }
  EXPECT_EQ(ReadInstant("absent"), 0);
  EXPECT_EQ(ReadAmount("absent", "10").GetRealString(), "10");
  store.SetString("k", "-5");
  EXPECT_EQ(ReadAmount("k", "0", AmountSign::Any).GetRealString(), "-5");
}

TEST_F(StoredValue, IntegersOutsideTheirRangeReadAsDefaults) {
  store.SetInt("lang", 28);
  // 28 gives 1 and not 27: an index out of range falls back to the default instead of moving to
  // the nearest end.
  EXPECT_EQ(ReadIndex("lang", 1, 1, 27), 1);
  store.SetInt("lang", 0);
  EXPECT_EQ(ReadIndex("lang", 1, 1, 27), 1);
  store.SetInt("lang", 27);
  EXPECT_EQ(ReadIndex("lang", 1, 1, 27), 27);
  store.SetInt("gold_count", -3);
  EXPECT_EQ(ReadCount("gold_count"), 0);
  store.SetString("gold_count", "12");  // a text where an integer belongs
  EXPECT_EQ(ReadCount("gold_count", 4), 4);
}

TEST_F(StoredValue, WritesAreLocaleFreeAndNeverNonFinite) {
  WriteInstant("t", 638712000000000000);
  EXPECT_EQ(store.GetString("t", ""), "638712000000000000");
  WriteLength("len", -10);
  EXPECT_EQ(store.GetString("len", ""), "0");
  EXPECT_TRUE(WriteDouble("d", 0.25));
  EXPECT_EQ(store.GetString("d", ""), "0.25");
  EXPECT_DOUBLE_EQ(ReadDouble("d"), 0.25);
  EXPECT_FALSE(WriteDouble("d", std::numeric_limits<double>::infinity()));
  // The text must parse as a whole with a point as its decimal sign; stopping at the comma would
  // give 0 instead of the default 7.
  store.SetString("d", "0,25");
  EXPECT_DOUBLE_EQ(ReadDouble("d", 7.0), 7.0);
  BigNum tooBig;
  tooBig.bigNumValue = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(WriteAmount("a", tooBig));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(WriteAmount("a", BigNum("12.345K"), AmountForm::Rounded));
  EXPECT_EQ(store.GetString("a", ""), "12.3K");
  EXPECT_EQ(KeyOf("booster_count_", -3), "booster_count_-3");
}

}  // namespace
}  // namespace fh::game
