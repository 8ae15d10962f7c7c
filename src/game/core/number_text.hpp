// How numbers are written into stored and shown text, the same in every locale.
//
// Amounts and their intermediate floats use one general form with at most seven significant digits, halves
// rounded away from zero; plain integers and doubles use their shortest exact decimal text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fh::game {

// A decimal number as a digit string: value = 0.digits x 10^point, no leading or trailing zero digits.
// Empty digits mean zero (the sign is then kept but never written).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;

  [[nodiscard]] bool IsZero() const { return digits.empty(); }
};

enum class HalfRounding { AwayFromZero, ToEven };

// The exact decimal value of a float (every finite float has one).
DecimalDigits ExactDecimal(float value);
// Rounds to the first `keep` significant digits (keep may be 0 or negative: then only a carry can remain).
void RoundToDigits(DecimalDigits& number, int keep, HalfRounding rule);
// Rounds to `places` digits after the decimal point.
void RoundToPlaces(DecimalDigits& number, int places, HalfRounding rule);
// General form: fixed for sizes in [0.0001, 10 000 000), else one digit, fraction, "E", sign, two or more digits.
std::string WriteGeneral(const DecimalDigits& number);

// The number format of amounts: seven significant digits, halves away from zero, general form. Zero is "0".
std::string FormatFloat7(float value);
// Reads what FormatFloat7 writes: leading blanks, optional sign, digits with optional point and fraction,
// optional exponent; the whole text must be the number. Fails for anything else and beyond the float range;
// a value too small for a float reads as zero.
std::optional<float> ParseFloat(std::string_view text);

std::string FormatDouble(double value);  // shortest text that reads back exactly
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace fh::game
