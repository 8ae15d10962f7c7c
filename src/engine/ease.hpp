// Easing curves for tweens and keyframes, named as in the data files ("outBack", "inOutSine").
#pragma once
#include <optional>
#include <string_view>

namespace fh::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  Step
};

float Apply(Ease ease, float t);  // t in 0..1
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace fh::engine
