// The one random source of the game, seedable so that a run repeats exactly.
#pragma once
#include <cstdint>
#include <random>

namespace fh::platform {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // A uniform integer in [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(engine_);
  }
  // A uniform float in [lo, hi].
  float Range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(engine_);
  }
  void Reseed(std::uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace fh::platform
