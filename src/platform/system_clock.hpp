// The real device clock: local wall time from the C library, and a steady timer.
#pragma once
#include "platform/clock.hpp"

namespace fh::platform {

class SystemClock : public DeviceClock {
 public:
  [[nodiscard]] Ticks Now() const override;
  [[nodiscard]] double Monotonic() const override;
};

// A clock that moves only when told: the driver's, and the tests'.
class VirtualClock : public DeviceClock {
 public:
  explicit VirtualClock(Ticks start) : now_(start) {}
  [[nodiscard]] Ticks Now() const override { return now_ + static_cast<Ticks>(elapsed_ * kTicksPerSecond); }
  [[nodiscard]] double Monotonic() const override { return elapsed_; }
  void Set(Ticks now) { now_ = now - static_cast<Ticks>(elapsed_ * kTicksPerSecond); }
  void Advance(double seconds) { elapsed_ += seconds; }

 private:
  Ticks now_;
  double elapsed_ = 0.0;
};

// Ticks of a local civil date and time; the inverse of CivilFromTicks.
Ticks TicksFromCivil(int year, int month, int day, int hour, int minute, int second);
struct CivilTime {
  int year, month, day, hour, minute, second, dayOfYear /* 1-366 */, dayOfWeek /* 0 Sunday */;
};
CivilTime CivilFromTicks(Ticks ticks);

}  // namespace fh::platform
