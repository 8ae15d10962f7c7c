/*
 * Maps a tween's progress to an eased value and looks curves up by their data file name. Progress
 * is clamped first, so every curve starts at exactly 0 and ends at exactly 1, yet the back and
 * elastic curves leave that range on the way.
 */
#include "engine/ease.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace fh::engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness that meet at 1: at t = 1 / 2.75 the first gives 7.5625 /
// 7.5625 = 1, and the second starts there with 0.25 + 0.75 = 1 before dipping to 0.75.
float Bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Names match exactly, case included. A new curve needs an entry here and a case in Apply.
constexpr std::array<std::pair<std::string_view, Ease>, 15> kNames{{
    {"linear", Ease::Linear},
    {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},
    {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic},
    {"outCubic", Ease::OutCubic},
    {"inOutCubic", Ease::InOutCubic},
    {"inBack", Ease::InBack},
    {"outBack", Ease::OutBack},
    {"outBounce", Ease::OutBounce},
    {"outElastic", Ease::OutElastic},
    {"step", Ease::Step},
}};
}  // namespace

float Apply(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  // Step relies on this line for its jump to 1.
  if (t >= 1.0f) return 1.0f;
  constexpr float kBack = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      // Overshoots to about 1.1 near t = 0.58, then settles back to 1.
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::Step:
      return 0.0f;
  }
  // Reached only by a value without a case, which then runs linearly.
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace fh::engine
