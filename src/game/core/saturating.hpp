// Counter and clock arithmetic that stops at the ends of its range instead of overflowing. Stored counters, host
// numbers and server values can hold anything, so every stored count that grows, every amount added to one and
// every jump of a clock goes through these.
#pragma once
#include <climits>
#include <cstdint>

namespace fh::game {

// value + delta, held to [low, high].
[[nodiscard]] constexpr int SaturatingAdd(int value, long long delta, int low = INT_MIN, int high = INT_MAX) {
  // Both operands fit in 33 bits, so the wide sum cannot overflow; a delta beyond that range is cut first.
  constexpr long long kWide = 1LL << 40;
  const long long d = delta < -kWide ? -kWide : delta > kWide ? kWide : delta;
  const long long sum = static_cast<long long>(value) + d;
  return sum < low ? low : sum > high ? high : static_cast<int>(sum);
}

// value + delta for 64-bit quantities (tick counts), held to [low, high].
[[nodiscard]] constexpr std::int64_t SaturatingAdd64(std::int64_t value, std::int64_t delta, std::int64_t low,
                                                     std::int64_t high) {
  if (delta > 0 && value > high - delta) return high;
  if (delta < 0 && value < low - delta) return low;
  const std::int64_t sum = value + delta;
  return sum < low ? low : sum > high ? high : sum;
}

// value * factor for 64-bit quantities, held to the 64-bit range (seconds to ticks).
[[nodiscard]] constexpr std::int64_t SaturatingMul64(std::int64_t value, std::int64_t factor) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(value, factor, &product)) return product;
  return (value < 0) != (factor < 0) ? INT64_MIN : INT64_MAX;
}

}  // namespace fh::game
