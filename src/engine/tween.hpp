// Ready-made tweens of a node's transform, alpha and colour, value tweens, paths and sequences.
//
//   Play(card, MoveTo(card, target, 0.25f).Eased(Ease::OutQuad).Then([&] { Land(); }));
//
// The node passed to Play owns the tween: it goes on while the node is inactive and ends with it.
#pragma once
#include <functional>
#include <vector>

#include "engine/node.hpp"
#include "engine/world.hpp"

namespace fh::engine {

inline TweenId Play(const Node& owner, TweenSpec spec) { return World::Current().AddTween(owner, std::move(spec)); }

TweenSpec MoveTo(Node& node, Vec2 to, float duration);
TweenSpec ScaleTo(Node& node, Vec2 to, float duration);
TweenSpec RotateTo(Node& node, float degrees, float duration);
TweenSpec FadeTo(Node& node, float alpha, float duration);
TweenSpec TintTo(Node& node, Colour to, float duration);
TweenSpec ValueTo(float from, float to, float duration, std::function<void(float)> set);
// Through the points on a Catmull-Rom curve that starts at the node's position.
TweenSpec PathTo(Node& node, std::vector<Vec2> points, float duration);
// An arc to the target that rises by height at its middle.
TweenSpec JumpTo(Node& node, Vec2 to, float height, float duration);
// A short squash and recoil, as a pressed button does.
TweenSpec Punch(Node& node, Vec2 amount, float duration);

// Steps in time order; Join runs with the step before it.
class Sequence {
 public:
  Sequence& Append(TweenSpec step);
  Sequence& Join(TweenSpec step);
  Sequence& Insert(float at, TweenSpec step);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  [[nodiscard]] float Duration() const { return end_; }
  [[nodiscard]] TweenSpec Build() &&;

 private:
  struct Step {
    float start;
    TweenSpec spec;
  };
  std::vector<Step> steps_;
  float lastStart_ = 0.0f;
  float end_ = 0.0f;
};

}  // namespace fh::engine
