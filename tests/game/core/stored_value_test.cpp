#include "game/core/stored_value.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "core_fixture.hpp"

namespace fh::game {
namespace {

using StoredValue = CoreFixture;

TEST_F(StoredValue, DamagedTextsReadAsTheirDefaults) {
  struct Case {
    const char* stored;
    platform::Ticks instant;  // ReadInstant
    platform::Ticks length;   // ReadLength
    const char* amount;       // ReadAmount, full text
  };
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
    EXPECT_EQ(ReadAmount("k").GetRealString(), BigNum(c.amount).GetRealString());
  }
  EXPECT_EQ(ReadInstant("absent"), 0);
  EXPECT_EQ(ReadAmount("absent", "10").GetRealString(), "10");
  store.SetString("k", "-5");
  EXPECT_EQ(ReadAmount("k", "0", AmountSign::Any).GetRealString(), "-5");
}

TEST_F(StoredValue, IntegersOutsideTheirRangeReadAsDefaults) {
  store.SetInt("lang", 28);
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
