// The device clock: local wall time and a monotonic frame timer. The driver swaps in a virtual one.
#pragma once
#include <cstdint>

namespace fh::platform {

// 100-nanosecond ticks since 0001-01-01 00:00:00 local time, the form instants are stored in.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  [[nodiscard]] virtual Ticks Now() const = 0;         // local wall time
  [[nodiscard]] virtual double Monotonic() const = 0;  // seconds since some fixed point
};

}  // namespace fh::platform
