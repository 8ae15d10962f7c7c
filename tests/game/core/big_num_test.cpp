/*
 * Checks BigNum, an amount held as a float mantissa and a unit index where each unit is a thousand
 * times the one before, together with the number formatting and parsing beneath it. Tables of
 * cases go through parsing, the several text forms, arithmetic and two kinds of comparison:
 * tolerant operators that see display precision, and the exact Compare that decides payment. Other
 * tests cover refused texts, locale changes, non-finite floats and the suffix table.
 */
#include "game/core/big_num.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "game/core/number_text.hpp"

namespace fh::game {
namespace {

// One input text with the mantissa and unit it is read into, then the texts expected from
// GetRealString, GetStringForShow, GetString and GetNumText, in that order.
struct ShowCase {
  const char* text;
  float mantissa;
  int unit;
  const char* real;
  const char* forShow;
  const char* rounded;
  const char* numText;
};

TEST(BigNum, ReadsAndShowsEveryForm) {
  // Reading moves a positive mantissa into the range from 1 up to 1000: "1234.5" becomes 1.2345 at
  // unit 1, and "0.5K" goes down to 500 at unit 0. Negative amounts keep the unit they are written
  // in, so "-5000" stays at unit 0, and "1000bz" stays because unit 56 is the last. Rounding for
  // display does not change the unit, so 999.5K shows as "1000K".
  const ShowCase cases[] = {
      {"1234.5", 1.2345f, 1, "1.2345K", "1.23K", "1.23K", "1.23K"},
      {"999", 999.0f, 0, "999", "999", "999", "999"},
      {"1000", 1.0f, 1, "1K", "1K", "1K", "1K"},
      {"0.5", 0.5f, 0, "0.5", "0", "0.5", "0"},
      {"0.5K", 500.0f, 0, "500", "500", "500", "500"},
      {"12.34", 12.34f, 0, "12.34", "12", "12.3", "12"},
      {"12.345K", 12.345f, 1, "12.345K", "12.3K", "12.3K", "12.34K"},
      {"123.45K", 123.45f, 1, "123.45K", "123K", "123K", "123.45K"},
      {"999.5K", 999.5f, 1, "999.5K", "1000K", "1000K", "999.5K"},
      {"2.675M", 2.675f, 2, "2.675M", "2.68M", "2.68M", "2.68M"},
      {"9.995K", 9.995f, 1, "9.995K", "10K", "10K", "10K"},
      {"12345678", 12.34568f, 2, "12.34568M", "12.3M", "12.3M", "12.35M"},
      {"1E+07", 10.0f, 2, "10M", "10M", "10M", "10M"},
      {"1000bz", 1000.0f, 56, "1000bz", "1000bz", "1000bz", "1000bz"},
      {"-5000", -5000.0f, 0, "-5000", "-5000", "-5000", "-5000"},
      {"-0.004K", -0.004f, 1, "-0.004K", "0K", "0K", "0K"},
      {"-0.006K", -0.006f, 1, "-0.006K", "-0.01K", "-0.01K", "-0.01K"},
      {"0K", 0.0f, 1, "0K", "0K", "0K", "0K"},
      {"1000K", 1.0f, 2, "1M", "1M", "1M", "1M"},
      {"614.ac", 614.0f, 7, "614ac", "614ac", "614ac", "614ac"},
      {"  +8.5aa", 8.5f, 5, "8.5aa", "8.5aa", "8.5aa", "8.5aa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BigNum n(c.text);
    // The tolerance is a millionth of the mantissa, so an expected zero must be met exactly.
    EXPECT_NEAR(n.bigNumValue, c.mantissa, std::fabs(c.mantissa) * 1e-6f);
    EXPECT_EQ(n.unitIndex, c.unit);
    EXPECT_EQ(n.GetRealString(), c.real);
    EXPECT_EQ(n.GetStringForShow(), c.forShow);
    EXPECT_EQ(n.GetString(), c.rounded);
    EXPECT_EQ(n.GetNumText(), c.numText);
    // GetNumText also leaves its result in the field, which is why the field is read after the
    // call.
    EXPECT_EQ(n.numText, c.numText);
  }
}

TEST(BigNum, FloatBuiltAmountsStayAtUnitZero) {
  // A float is held as given: 1234.5f stays at unit 0, where the text "1234.5" would become
  // 1.2345K.
  BigNum n(1234.5f);
  EXPECT_EQ(n.unitIndex, 0);
  EXPECT_EQ(n.GetRealString(), "1234.5");
  EXPECT_EQ(n.GetStringForShow(), "1234");
  EXPECT_EQ(n.GetString(), "1234");
  EXPECT_EQ(n.GetNumText(), "1234");
  EXPECT_EQ(BigNum(-0.5f).GetNumText(), "0");
  // GetNumNoUnit loses the fraction of the mantissa, giving 2000 for 2.5K, while GetNum gives the
  // full 2500.
  EXPECT_EQ(BigNum("2.5K").GetNumNoUnit(), "2000");
  EXPECT_FLOAT_EQ(BigNum("2.5K").GetNum(), 2500.0f);
}

// No number, or a suffix outside the table: no amount is written so, and no unit is guessed for it.
TEST(BigNum, RefusesTextsThatAreNoAmount) {
  // Suffixes are case-sensitive ("5k", "2Ka"), and space is refused after the number or before the
  // suffix, though leading space is accepted in the table above. "1e999" is refused because it is
  // too large for a float.
  for (const char* text : {"", "K", "abc", "1.5.5K", "1e999", "inf", "nan", "--1", "0x10", "5x", "1.K", " 5 ", "9.99zz",
                           "5k", "2Ka", "3 K"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(BigNum::Parse(text).has_value());
    // The same text must fail both ways: Parse returns an empty optional and the constructor
    // throws.
    EXPECT_THROW(BigNum{std::string_view(text)}, std::invalid_argument);
  }
}

TEST(NumberFormat, SevenDigitsHalvesAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  };
  // Values of eight or more digits before the point switch to an exponent, so 12345678 rounds to
  // 1.234568E+07 while 9999999 stays plain. On the small side 0.0001 is still plain and 0.00001 is
  // not. Negative zero loses its sign.
  const Case cases[] = {
      {1234566.5f, "1234567"},  // an exact half: printf's "%.7g" would give 1234566
      {-1234566.5f, "-1234567"},
      {1234565.5f, "1234566"},
      {12345678.0f, "1.234568E+07"},
      {0.00001f, "1E-05"},
      {0.0001f, "0.0001"},
      {9999999.0f, "9999999"},
      {1.5f, "1.5"},
      {2.0f, "2"},
      {-0.0f, "0"},
      {3.0e38f, "3E+38"},
      {1.0f / 3.0f, "0.3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat7(c.value), c.text) << c.value;
  EXPECT_EQ(ParseFloat("1E-50").value(), 0.0f);  // too small for a float: zero, not an error
}

// A C++ locale with a decimal comma and digit grouping, available without any installed system locale.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte 3 asks for groups of three digits, so a stream using this locale would write 1234567
  // as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, SameInEveryLocale) {
  // The locale owns the facet and deletes it with its last copy, so the bare new needs no delete.
  // The call returns the previous global locale, kept for the end of the test.
  const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // Copied into a string because a later setlocale call may overwrite the text it returned.
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  // The C library's locale too, where one with a decimal comma is installed.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(BigNum("1.5K").GetRealString(), "1.5K");
  EXPECT_EQ(BigNum("2.675M").GetString(), "2.68M");
  EXPECT_EQ(BigNum("1234567").GetRealString(), "1.234567M");
  EXPECT_EQ(BigNum(1234567.0f).GetStringForShow(), "1234567");
  EXPECT_FLOAT_EQ(ParseFloat("0.25").value(), 0.25f);
  EXPECT_FALSE(ParseFloat("0,25").has_value());
  EXPECT_EQ(FormatDouble(0.125), "0.125");
  // Both locales belong to the whole process and would reach later tests. A failed EXPECT does not
  // leave the test, so these lines still run after one.
  std::setlocale(LC_ALL, savedC.c_str());
  std::locale::global(savedGlobal);
}

// The result is computed while the table is built; the expression only labels a failure.
struct ArithmeticCase {
  const char* expression;
  BigNum result;
  const char* expected;
};

TEST(BigNum, Arithmetic) {
  const BigNum k1("1K");
  // Operands are brought to one unit and the result is scaled again: 500 + 999.9K is 1000.4K,
  // shown as 1.0004M. An operand far below the other is lost, as 3K beside 1.5aa, four units
  // higher. Products add the units and quotients subtract them: 5ae / 2K is unit 9 less 1, giving
  // 2.5ad. A result too large for the last unit is held at the largest float.
  const ArithmeticCase cases[] = {
      {"999 + 1", BigNum("999") + BigNum("1"), "1K"},
      {"1.5K + 500", BigNum("1.5K") + BigNum("500"), "2K"},
      {"500 + 999.9K", BigNum("500") + BigNum("999.9K"), "1.0004M"},
      {"1.5aa + 3K", BigNum("1.5aa") + BigNum("3K"), "1.5aa"},
      {"1.5ab + 3K", BigNum("1.5ab") + BigNum("3K"), "1.5ab"},
      {"3K + 1.5ab", BigNum("3K") + BigNum("1.5ab"), "1.5ab"},
      {"0ab + 5", BigNum("0ab") + BigNum("5"), "0"},
      {"5K - 5K", BigNum("5K") - BigNum("5K"), "0"},
      {"1K - 2K", k1 - BigNum("2K"), "-1K"},
      {"0 - 3M", BigNum("0") - BigNum("3M"), "-3M"},
      {"996 - 1K", BigNum("996") - k1, "-0.004000008K"},  // 0.996f - 1 in float
      {"2.5K x 3", BigNum("2.5K") * 3.0f, "7.5K"},
      {"400K x 5", BigNum("400K") * 5.0f, "2M"},
      {"1K x 0.5", k1 * 0.5f, "500"},
      {"1K x 0", k1 * 0.0f, "0K"},
      {"1K / 3", k1 / 3.0f, "333.3333"},
      {"2K x 3M", BigNum("2K") * BigNum("3M"), "6B"},
      {"5M / 2K", BigNum("5M") / BigNum("2K"), "2.5K"},
      {"5ae / 2K", BigNum("5ae") / BigNum("2K"), "2.5ad"},
      {"2K / 5M", BigNum("2K") / BigNum("5M"), "0.0004"},
      {"2 / 5ab", BigNum("2") / BigNum("5ab"), "0"},
      // Beyond the rules: no amount without a text.
      {"1K / 0", k1 / 0.0f, "0K"},
      {"1K / 0K", k1 / BigNum("0K"), "0"},
      {"1bz x 1bz", BigNum("1bz") * BigNum("1bz"), "3.402823E+38bz"},
      {"1000bz x 1E+38", BigNum("1000bz") * 1e38f, "3.402823E+38bz"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.GetRealString(), c.expected) << c.expression;
  const BigNum a("7K");
  (void)(a + BigNum("1K"));
  EXPECT_EQ(a.GetRealString(), "7K");  // operands are left alone
}

TEST(BigNum, ComparisonsAreTolerant) {
  struct Case {
    const char* a;
    const char* b;
    // Listed one by one because the operators are not complements of each other. For 996 and 1K
    // both less and lessEqual are false, since the difference shows as "0K"; for 10 and 10.5 the
    // difference shows as "0" and both inclusive operators hold.
    bool less, greater, lessEqual, greaterEqual;
  };
  const Case cases[] = {
      {"2K", "1K", false, true, false, true},       {"3K", "5K", true, false, true, false},
      {"5K", "5K", false, false, true, true},       {"10", "10.5", false, false, true, true},
      {"1.5M", "1499K", false, false, false, true}, {"1M", "1.0001M", false, false, false, true},
      {"996", "1K", false, false, false, true},  // -0.004K reads as "0K": not below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const BigNum a(c.a), b(c.b);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a > b, c.greater);
    EXPECT_EQ(a <= b, c.lessEqual);
    EXPECT_EQ(a >= b, c.greaterEqual);
  }
}

// Whether cash pays a price: by value, to the last digit, where the tolerant operators see display precision.
TEST(BigNum, CompareIsExact) {
  struct Case {
    BigNum a, b;
    int order;
  };
  // Order follows value across units: 1.5M equals 1500K, and 1000 built from a float at unit 0
  // equals 1K. 996 is below 1K here, unlike under the tolerant operators.
  const Case cases[] = {
      {BigNum("10.004K"), BigNum("10K"), 1},
      {BigNum("1.026K"), BigNum("1.027K"), -1},
      {BigNum("123.2K"), BigNum("123.4K"), -1},
      {BigNum("1M"), BigNum("1.0001M"), -1},
      {BigNum("996"), BigNum("1K"), -1},
      {BigNum("1.5M"), BigNum("1500K"), 0},
      {BigNum("0K"), BigNum("0"), 0},
      {BigNum("-0.004K"), BigNum("0"), -1},
      {BigNum("1aa"), BigNum("999.9T"), 1},
      {BigNum(1000.0f), BigNum("1K"), 0},
      {BigNum(1234567.0f), BigNum("1.234568M"), -1},
      {BigNum("1bz"), BigNum("999.9by"), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.GetRealString() + " vs " + c.b.GetRealString());
    // Comparing with zero on both sides checks only the direction of the result. The next line
    // swaps the operands, which must turn the order round.
    EXPECT_EQ(BigNum::Compare(c.a, c.b) <=> 0, c.order <=> 0);
    EXPECT_EQ(BigNum::Compare(c.b, c.a) <=> 0, 0 <=> c.order);
    // An exact match is enough to pay.
    EXPECT_EQ(CanPay(c.a, c.b), c.order >= 0);
  }
}

TEST(BigNum, NonFiniteFloatsAreHeldAtTheirLimits) {
  EXPECT_EQ(BigNum(std::numeric_limits<float>::quiet_NaN()).GetRealString(), "0");
  EXPECT_TRUE(std::isfinite(BigNum(std::numeric_limits<float>::infinity()).bigNumValue));
  // The text of a held infinity can be read back, so such an amount survives being stored as text.
  EXPECT_TRUE(BigNum::Parse(BigNum(-std::numeric_limits<float>::infinity()).GetRealString()).has_value());
}

TEST(BigNum, SuffixTable) {
  const auto& s = BigNum::uintString();
  // Index 0 has no suffix. Two-letter suffixes start with "aa" at 5, so "az" is 30, "ba" follows
  // at 31 and "bz" ends the table at 56.
  EXPECT_EQ(s[0], "");
  EXPECT_EQ(s[4], "T");
  EXPECT_EQ(s[10], "af");
  EXPECT_EQ(s[30], "az");
  EXPECT_EQ(s[31], "ba");
  EXPECT_EQ(s[43], "bm");
  EXPECT_EQ(s[56], "bz");
  // Each suffix must lead back to its own index, which also shows that no two are alike.
  for (int unit = 1; unit <= BigNum::unitMax; ++unit) EXPECT_EQ(BigNum("2" + s[unit]).unitIndex, unit);
}

}  // namespace
}  // namespace fh::game
