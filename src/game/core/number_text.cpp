/*
 * Converts between numbers and text without consulting the locale. Amounts go the long way: a
 * float is expanded to its exact decimal digits, rounded on that digit string and then written in
 * fixed or exponent form, so a half is judged on the true value. Floats and doubles are read
 * through one grammar check before std::from_chars, while 64-bit integers go to it directly.
 */
#include "game/core/number_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace fh::game {
namespace {

// Restores the rule that digits has no outer zeros. Each leading zero dropped lowers point by one:
// 0050 with point 3 becomes 5 with point 1, still the value 5. Trailing zeros go without touching
// point.
void Trim(DecimalDigits& number) {
  size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    number.digits.clear();
    number.point = 0;
    return;
  }
  number.digits.erase(0, first);
  number.point -= static_cast<int>(first);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar the reader accepts and returns the part from_chars can take (no leading '+').
std::optional<std::string_view> NumberBody(std::string_view text) {
  // Blanks are skipped at the front only; one at the end fails the last check. The grammar also
  // keeps out inf and nan, which from_chars would accept.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && text[i] == '+') ++i;
  std::string_view body = text.substr(i);
  size_t j = (!body.empty() && body[0] == '-') ? 1 : 0;
  size_t intDigits = 0, fracDigits = 0;
  while (j < body.size() && IsDigit(body[j])) ++j, ++intDigits;
  if (j < body.size() && body[j] == '.') {
    ++j;
    while (j < body.size() && IsDigit(body[j])) ++j, ++fracDigits;
  }
  // Both .5 and 5. pass, but a lone point or sign has no digit and fails.
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (j < body.size() && (body[j] == 'e' || body[j] == 'E')) {
    ++j;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < body.size() && IsDigit(body[j])) ++j, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (j != body.size()) return std::nullopt;
  return body;
}

}  // namespace

DecimalDigits ExactDecimal(float value) {
  DecimalDigits out;
  // Infinity and NaN have no decimal digits and come out as zero.
  if (!std::isfinite(value)) return out;
  out.negative = std::signbit(value);
  if (value == 0.0f) return out;
  // 120 digits hold the exact expansion of any float, subnormals included.
  char buf[160];
  auto res =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(std::fabs(value)), std::chars_format::scientific, 120);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  int exponent = 0;
  // from_chars takes no plus sign, so the one in e+01 is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  out.digits.reserve(e);
  for (char c : text.substr(0, e))
    if (c != '.') out.digits.push_back(c);
  // to_chars puts one digit before the point and DecimalDigits none, hence the 1: 12.5 prints as
  // 1.25e+01 and becomes digits 125 with point 2.
  out.point = exponent + 1;
  Trim(out);
  return out;
}

void RoundToDigits(DecimalDigits& number, int keep, HalfRounding rule) {
  const int size = static_cast<int>(number.digits.size());
  if (keep >= size) return;
  // The value is then less than a tenth of the unit rounded to, so no carry is possible: 0.04 to 0
  // places has keep -1 and becomes zero.
  if (keep < 0) {
    number.digits.clear();
    return;
  }
  const char first = number.digits[static_cast<size_t>(keep)];
  bool up = first > '5';
  if (first == '5') {
    // A 5 is an exact half only when nothing but zeros follows: 2.5 is one, 2.51 is not and goes
    // up under either rule.
    bool exactHalf = number.digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) == std::string::npos;
    if (!exactHalf || rule == HalfRounding::AwayFromZero) {
      up = true;
    } else {
      // 1.5 goes up to 2 and 2.5 stays at 2. With no digit kept the previous one counts as 0, so
      // 0.5 becomes 0.
      const int previous = keep > 0 ? number.digits[static_cast<size_t>(keep) - 1] - '0' : 0;
      up = previous % 2 == 1;
    }
  }
  number.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && number.digits[static_cast<size_t>(i)] == '9') number.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++number.digits[static_cast<size_t>(i)];
    } else {
      // The carry ran past the first digit and needs a new place: 9.96 to one place turns 99 into
      // 00, then 100 with point 2, which is 10. With keep 0 this 1 is the only digit left.
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    }
  }
  Trim(number);
}

void RoundToPlaces(DecimalDigits& number, int places, HalfRounding rule) {
  if (number.IsZero()) return;
  // point counts the digits before the decimal point, so 12.345 to one place keeps 2 + 1 digits.
  RoundToDigits(number, number.point + places, rule);
}

std::string WriteGeneral(const DecimalDigits& number) {
  if (number.IsZero()) return "0";
  std::string out = number.negative ? "-" : "";
  const std::string& d = number.digits;
  const int exponent = number.point - 1;
  // 1234567 has exponent 6 and is written in full; 12500000 has 7 and becomes 1.25E+07.
  if (exponent >= -4 && exponent < 7) {
    if (number.point <= 0) {
      out += "0.";
      // point is zero or negative here: 0.0001 is digit 1 with point -3, so three zeros go in
      // first.
      out.append(static_cast<size_t>(-number.point), '0');
      out += d;
    } else if (number.point >= static_cast<int>(d.size())) {
      out += d;
      out.append(static_cast<size_t>(number.point) - d.size(), '0');
    } else {
      out += d.substr(0, static_cast<size_t>(number.point));
      out += '.';
      out += d.substr(static_cast<size_t>(number.point));
    }
    return out;
  }
  out += d[0];
  if (d.size() > 1) {
    out += '.';
    out += d.substr(1);
  }
  out += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

std::string FormatFloat7(float value) {
  DecimalDigits number = ExactDecimal(value);
  RoundToDigits(number, 7, HalfRounding::AwayFromZero);
  return WriteGeneral(number);
}

std::optional<float> ParseFloat(std::string_view text) {
  auto body = NumberBody(text);
  if (!body) return std::nullopt;
  float value = 0.0f;
  auto res = std::from_chars(body->data(), body->data() + body->size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is no number of ours.
    double wide = 0.0;
    auto wideRes = std::from_chars(body->data(), body->data() + body->size(), wide);
    // from_chars reports too large and too small alike, so a second reading as double tells them
    // apart: 1e-50 gives a zero that keeps its sign, 1e39 fails.
    if (wideRes.ec == std::errc() && std::fabs(wide) < 1.0) return (*body)[0] == '-' ? -0.0f : 0.0f;
    return std::nullopt;
  }
  if (res.ec != std::errc() || res.ptr != body->data() + body->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatDouble(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  auto body = NumberBody(text);
  if (!body) return std::nullopt;
  double value = 0.0;
  auto res = std::from_chars(body->data(), body->data() + body->size(), value);
  if (res.ec != std::errc() || res.ptr != body->data() + body->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Has no grammar check of its own; from_chars itself refuses leading blanks and a plus sign.
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  std::int64_t value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace fh::game
