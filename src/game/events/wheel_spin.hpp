// How a prize wheel turns: fifteen full turns plus 45 degrees for each segment, give or take 20, run down by a
// fixed share of the remaining angle each frame (an ease-out), and the segment that the pointer at twelve
// o'clock shows once it has stopped. Segment n's art sits n x 45 degrees clockwise of twelve o'clock, so
// turning the wheel counter-clockwise by n x 45 brings it under the pointer.
#pragma once
#include <algorithm>
#include <cmath>

namespace fh::game {

struct WheelSpin {
  static constexpr float kSegmentDegrees = 45.0f;
  static constexpr float kFullTurns = 5400.0f;
  static constexpr int kSegments = 8;                       // seven prizes and the wheel's own star
  static constexpr int kJitterLow = -20, kJitterHigh = 20;  // the jitter is drawn from [-20, 20)
  static constexpr float kShare = 0.027f;

  float endAngle = 0.0f;  // 0: not turning
  float startAngle = 0.0f;
  int rewardId = 0;

  [[nodiscard]] bool Turning() const { return endAngle > 0.0f; }

  void Begin(int reward, int jitter) {
    rewardId = reward;
    endAngle = static_cast<float>(jitter) + static_cast<float>(reward) * kSegmentDegrees + kFullTurns;
    startAngle = 0.0f;
  }

  // One frame; true in the frame in which the wheel stops.
  bool Advance(float dt) {
    if (!Turning()) return false;
    const float k = std::min(dt * kShare * 60.0f, 1.0f);
    startAngle += (endAngle - startAngle) * k;
    if (endAngle > startAngle + 1.0f) return false;
    endAngle = 0.0f;
    return true;
  }

  // The segment under the pointer with the wheel turned `angle` degrees counter-clockwise.
  [[nodiscard]] static int SegmentAt(float angle) {
    const int n = static_cast<int>(std::lround(angle / kSegmentDegrees));
    return ((n % kSegments) + kSegments) % kSegments;
  }
};

}  // namespace fh::game
