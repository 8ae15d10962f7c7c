// A large amount of farm cash: a float32 mantissa times 1000 to the power of a unit from 0 to 56.
//
// The text form ("8.5aa") is at once the stored form, the shown form and the medium of the arithmetic: every
// result is written as text and read back. The comparison operators decide on the text of a difference, so
// amounts within display precision of each other count as equal; whether cash pays a price is decided exactly,
// by `Compare` (`CanPay`), never by those operators or by the texts on show.
#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fh::game {

class BigNum {
 public:
  static constexpr int unitMax = 56;
  // The suffix of each unit: "", "K", "M", "B", "T", "aa".."az", "ba".."bz".
  static const std::array<std::string, unitMax + 1>& uintString();

  int unitIndex = 0;
  float bigNumValue = 0.0f;
  // The text most recently produced by a display form; nothing reads it back.
  mutable std::optional<std::string> numText;

  BigNum() = default;
  // Holds the float at unit 0 as it is, unnormalised. A value that is not finite is held as its limit
  // (NaN as 0), so no amount is ever without a readable text.
  explicit BigNum(float value);
  // Reads a text form; throws std::invalid_argument when it is no amount.
  explicit BigNum(std::string_view text);
  explicit BigNum(const char* text) : BigNum(std::string_view(text)) {}
  explicit BigNum(const std::string& text) : BigNum(std::string_view(text)) {}

  // Reads a text form, or nothing when it is no amount: no number, or a suffix that is not in the table
  // (" 5 ", "9.99zz"), since no amount is ever written so and guessing a unit for it would invent a fortune.
  static std::optional<BigNum> Parse(std::string_view text);

  // The exact order of two amounts by value: below 0 when a is less than b, 0 when equal, above 0 when greater.
  [[nodiscard]] static int Compare(const BigNum& a, const BigNum& b);

  // The mantissa in the number format, then the suffix: the stored form of wallet cash.
  [[nodiscard]] std::string GetRealString() const;
  // Labels: the whole part at unit 0, else the mantissa rounded by its size and the suffix.
  [[nodiscard]] std::string GetStringForShow() const;
  // The mantissa rounded by its size at every unit, then the suffix.
  [[nodiscard]] std::string GetString() const;
  // The whole part at unit 0, else two decimals and the suffix: the comparison text.
  [[nodiscard]] std::string GetNumText() const;
  void SetNumText(std::string text) { numText = std::move(text); }
  // The whole mantissa times 1000 per unit, without suffix (saturated to the 32-bit range first).
  [[nodiscard]] std::string GetNumNoUnit() const;
  [[nodiscard]] float GetNum() const;

  friend BigNum operator+(const BigNum& a, const BigNum& b);
  friend BigNum operator-(const BigNum& a, const BigNum& b);
  friend BigNum operator*(const BigNum& a, float b);
  friend BigNum operator/(const BigNum& a, float b);
  friend BigNum operator*(const BigNum& a, const BigNum& b);
  friend BigNum operator/(const BigNum& a, const BigNum& b);
  friend bool operator<(const BigNum& a, const BigNum& b);
  friend bool operator>(const BigNum& a, const BigNum& b);
  friend bool operator<=(const BigNum& a, const BigNum& b);
  friend bool operator>=(const BigNum& a, const BigNum& b);

 private:
  static bool IsNormalDigit(std::string_view text);
  static std::string_view GetUnitString(std::string_view text);
  // The unit of a suffix, or nothing for a suffix not in the table.
  static std::optional<int> GetUnitIndex(std::string_view suffix);
  // Writes a float result with a unit's suffix (none for exact zero unless asked) and reads it back.
  static BigNum FromResult(float mantissa, int unit, bool zeroKeepsUnit = false);
  static BigNum AddSigned(const BigNum& a, const BigNum& b, float sign);
  [[nodiscard]] std::string Rounded(int places) const;
};

// Whether `cash` pays `price`: cash >= price by value, to the last digit.
[[nodiscard]] inline bool CanPay(const BigNum& cash, const BigNum& price) { return BigNum::Compare(cash, price) >= 0; }

}  // namespace fh::game
