/*
 * Computes amounts as a float mantissa and a unit, then passes each arithmetic result through
 * FromResult, which writes it as text and lets Parse normalise it. The relational operators
 * subtract and look at the text of the difference, while Compare works on the raw fields without
 * rounding. The display forms share Rounded and leave their text in the mutable numText, so even
 * these const calls write to the object.
 */
#include "game/core/big_num.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/number_text.hpp"

namespace fh::game {
namespace {

constexpr float kThousand = 1000.0f;

// 1000^gap as a float, for the small gaps the arithmetic bridges.
float PowThousand(int gap) {
  float p = 1.0f;
  for (int i = 0; i < gap; ++i) p *= kThousand;
  return p;
}

// Clamps first, because casting a float outside the int range is undefined. NaN fails the first
// comparison and gives 0. The upper limit is written as 2147483648 because INT_MAX itself has no
// exact float.
std::int32_t TruncateToInt(float value) {
  if (!(value > static_cast<float>(INT_MIN))) return value != value ? 0 : INT_MIN;
  if (value >= 2147483648.0f) return INT_MAX;
  return static_cast<std::int32_t>(value);
}

// Places the display forms keep, decided on the mantissa before rounding.
int PlacesBySize(float mantissa) {
  if (mantissa < 10.0f) return 2;
  if (mantissa < 100.0f) return 1;
  return 0;
}

}  // namespace

const std::array<std::string, BigNum::unitMax + 1>& BigNum::uintString() {
  static const std::array<std::string, unitMax + 1> table = [] {
    std::array<std::string, unitMax + 1> t{"", "K", "M", "B", "T"};
    // Two letters follow the five short suffixes: "ac" is unit 7 and "bc" is unit 33.
    for (int i = 0; i < 26; ++i) {
      t[static_cast<size_t>(5 + i)] = std::string{'a', static_cast<char>('a' + i)};
      t[static_cast<size_t>(31 + i)] = std::string{'b', static_cast<char>('a' + i)};
    }
    return t;
  }();
  return table;
}

BigNum::BigNum(float value) {
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  bigNumValue = value;
}

BigNum::BigNum(std::string_view text) {
  auto parsed = Parse(text);
  if (!parsed) throw std::invalid_argument("not an amount: \"" + std::string(text) + "\"");
  *this = *parsed;
}

bool BigNum::IsNormalDigit(std::string_view text) { return !text.empty() && text.back() >= '0' && text.back() <= '9'; }

// Needs a non-empty text that does not end in a digit. The character before the last decides the
// length: "8.5aa" gives "aa" and "12K" gives "K", while "8.K" gives ".K", which the table then
// rejects.
std::string_view BigNum::GetUnitString(std::string_view text) {
  if (text.size() >= 2 && !IsNormalDigit(text.substr(0, text.size() - 1))) return text.substr(text.size() - 2);
  return text.substr(text.size() - 1);
}

std::optional<int> BigNum::GetUnitIndex(std::string_view suffix) {
  const auto& table = uintString();
  for (int unit = 1; unit <= unitMax; ++unit)
    if (table[static_cast<size_t>(unit)] == suffix) return unit;
  return std::nullopt;
}

std::optional<BigNum> BigNum::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  BigNum out;
  std::string_view number = text;
  if (!IsNormalDigit(text)) {
    std::string_view suffix = GetUnitString(text);
    const std::optional<int> unit = GetUnitIndex(suffix);
    if (!unit) return std::nullopt;
    out.unitIndex = *unit;
    number = text.substr(0, text.size() - suffix.size());
  }
  auto mantissa = ParseFloat(number);
  if (!mantissa) return std::nullopt;
  out.bigNumValue = *mantissa;
  // Brings a large mantissa below 1000: "1500K" becomes 1.5 at unit 2, that is 1.5M. At the top
  // unit there is nowhere to carry, so the mantissa may stay at 1000 or more.
  while (out.bigNumValue >= kThousand && out.unitIndex < unitMax) {
    out.bigNumValue /= kThousand;
    ++out.unitIndex;
  }
  // The opposite step: "0.5K" becomes 500 at unit 0. Zero is excluded so that "0K" keeps its unit.
  while (out.bigNumValue > 0.0f && out.bigNumValue < 1.0f && out.unitIndex > 0) {
    out.bigNumValue *= kThousand;
    --out.unitIndex;
  }
  return out;
}

// Neither side needs to be normalised: 1500 at unit 0 and 1.5K come out equal.
int BigNum::Compare(const BigNum& a, const BigNum& b) {
  // Both sides at the lower unit in long double: a float mantissa times 1000^gap is exact there up to a gap of
  // five units, and amounts further apart than that differ by far more than any rounding.
  const int low = std::min(a.unitIndex, b.unitIndex);
  auto scaled = [low](const BigNum& n) {
    long double value = n.bigNumValue;
    for (int unit = low; unit < n.unitIndex; ++unit) value *= 1000.0L;
    return value;
  };
  const long double x = scaled(a), y = scaled(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// The unit must lie within the table, as it is used as an index. NaN and infinity are replaced
// first because the result of Parse is dereferenced unchecked. For 600K + 600K the mantissa 1200
// at unit 1 is read back as 1.2M.
BigNum BigNum::FromResult(float mantissa, int unit, bool zeroKeepsUnit) {
  if (std::isnan(mantissa)) mantissa = 0.0f;
  // Beyond the float range the result stays at the largest amount of its sign.
  if (std::isinf(mantissa)) {
    mantissa = mantissa > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    unit = unitMax;
  }
  std::string text = FormatFloat7(mantissa);
  // By default an exact zero loses its suffix, so 5K - 5K is plain 0; the comparison operators
  // rely on that text.
  if (mantissa != 0.0f || zeroKeepsUnit) text += uintString()[static_cast<size_t>(unit)];
  return *Parse(text);
}

std::string BigNum::GetRealString() const {
  return FormatFloat7(bigNumValue) + uintString()[static_cast<size_t>(unitIndex)];
}

std::string BigNum::Rounded(int places) const {
  DecimalDigits number = ExactDecimal(bigNumValue);
  RoundToDigits(number, 7, HalfRounding::AwayFromZero);
  RoundToPlaces(number, places, HalfRounding::ToEven);
  return WriteGeneral(number);
}

std::string BigNum::GetStringForShow() const {
  // At unit 0 the fraction is cut off, not rounded, so 12.9 shows as 12, while 12.34K shows as
  // 12.3K.
  std::string text = unitIndex == 0 ? std::to_string(TruncateToInt(bigNumValue))
                                    : Rounded(PlacesBySize(bigNumValue)) + uintString()[static_cast<size_t>(unitIndex)];
  numText = text;
  return text;
}

std::string BigNum::GetString() const {
  std::string text = Rounded(PlacesBySize(bigNumValue)) + uintString()[static_cast<size_t>(unitIndex)];
  numText = text;
  return text;
}

std::string BigNum::GetNumText() const {
  std::string text = unitIndex == 0 ? std::to_string(TruncateToInt(bigNumValue))
                                    : Rounded(2) + uintString()[static_cast<size_t>(unitIndex)];
  numText = text;
  return text;
}

std::string BigNum::GetNumNoUnit() const {
  // The fraction goes before the scaling, so 1.5K gives "1000". The 64-bit value has room for one
  // more factor of 1000, and the range is checked after each.
  std::int64_t whole = TruncateToInt(bigNumValue);
  for (int i = 0; i < unitIndex && whole != 0; ++i) {
    whole *= 1000;
    if (whole > INT_MAX) return std::to_string(INT_MAX);
    if (whole < INT_MIN) return std::to_string(INT_MIN);
  }
  return std::to_string(whole);
}

// High units can exceed the float range: a mantissa of 1 at unit 13 is already infinite.
float BigNum::GetNum() const {
  float value = bigNumValue;
  for (int i = 0; i < unitIndex; ++i) value *= kThousand;
  return value;
}

BigNum BigNum::AddSigned(const BigNum& a, const BigNum& b, float sign) {
  // The smaller operand is scaled to the larger unit, and left out when it lies five or more units below.
  const int gap = a.unitIndex - b.unitIndex;
  // Even when one side is left out, the result goes through FromResult and comes back normalised.
  // For 1M + 500K the gap is 1, giving 1 + 500 / 1000 = 1.5M.
  if (gap == 0) return FromResult(a.bigNumValue + sign * b.bigNumValue, a.unitIndex);
  if (gap > 0) {
    if (gap > 4) return FromResult(a.bigNumValue, a.unitIndex);
    return FromResult(a.bigNumValue + sign * (b.bigNumValue / PowThousand(gap)), a.unitIndex);
  }
  if (-gap > 4) return FromResult(sign * b.bigNumValue, b.unitIndex);
  return FromResult(a.bigNumValue / PowThousand(-gap) + sign * b.bigNumValue, b.unitIndex);
}

BigNum operator+(const BigNum& a, const BigNum& b) { return BigNum::AddSigned(a, b, 1.0f); }
BigNum operator-(const BigNum& a, const BigNum& b) { return BigNum::AddSigned(a, b, -1.0f); }

// Scaling keeps the left operand's suffix even for a zero result: 1K x 0 is 0K.
BigNum operator*(const BigNum& a, float b) { return BigNum::FromResult(a.bigNumValue * b, a.unitIndex, true); }

BigNum operator/(const BigNum& a, float b) {
  // A zero divisor gives zero at the amount's unit rather than a value without text.
  if (b == 0.0f) return BigNum::FromResult(0.0f, a.unitIndex, true);
  return BigNum::FromResult(a.bigNumValue / b, a.unitIndex, true);
}

BigNum operator*(const BigNum& a, const BigNum& b) {
  // Mantissas multiply and units add: 2K times 3M is 6 at unit 3, that is 6B.
  float mantissa = a.bigNumValue * b.bigNumValue;
  int unit = a.unitIndex + b.unitIndex;
  // Units beyond the top one are carried into the mantissa.
  for (; unit > BigNum::unitMax; --unit) mantissa *= kThousand;
  return BigNum::FromResult(mantissa, unit, true);
}

// Within four units the ratio is worked out at unit 0 and normalised afterwards: 6M / 3K is 6 /
// 0.003, about 2000, read back as 2K. With a wider gap the difference in units becomes the unit,
// or the result is 0 when the divisor is the larger.
BigNum operator/(const BigNum& a, const BigNum& b) {
  if (b.bigNumValue == 0.0f) return BigNum::FromResult(0.0f, 0);
  const int gap = a.unitIndex - b.unitIndex;
  if (gap == 0) return BigNum::FromResult(a.bigNumValue / b.bigNumValue, 0);
  if (gap > 0) {
    if (gap > 4) return BigNum::FromResult(a.bigNumValue / b.bigNumValue, gap);
    return BigNum::FromResult(a.bigNumValue / (b.bigNumValue / PowThousand(gap)), 0);
  }
  if (-gap > 4) return BigNum::FromResult(0.0f, 0);
  return BigNum::FromResult(a.bigNumValue / PowThousand(-gap) / b.bigNumValue, 0);
}

// GetNumText cuts fractions at unit 0, so 5.4 < 5.9 is false: the difference of -0.5 reads "0".
bool operator<(const BigNum& a, const BigNum& b) { return (a - b).GetNumText().starts_with('-'); }
bool operator>(const BigNum& a, const BigNum& b) { return (b - a).GetNumText().starts_with('-'); }
bool operator<=(const BigNum& a, const BigNum& b) {
  std::string text = (a - b).GetNumText();
  return text.starts_with('-') || text == "0";
}
bool operator>=(const BigNum& a, const BigNum& b) {
  std::string text = (a - b).GetNumText();
  return !text.starts_with('-') || text == "0";
}

}  // namespace fh::game
