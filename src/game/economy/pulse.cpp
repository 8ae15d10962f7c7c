/*
 * Runs one looping scale tween at a time, whose kept id lets Start ignore a repeat call and Stop
 * end it.
 */
#include "game/economy/pulse.hpp"

#include <cmath>
#include <numbers>

#include "engine/tween.hpp"

namespace fh::game {

void Pulse::Start(engine::Node& node) {
  if (tween_ && engine::World::Current().IsTweening(tween_)) return;
  engine::TweenSpec spec;
  spec.duration = kSeconds;
  spec.ease = engine::Ease::Linear;
  spec.loops = -1;
  spec.apply = [h = node.GetHandle()](float t) {
    if (engine::Node* n = h.Get()) {
      // The scale goes from 1 at t = 0 to 1.06 at 0.5 and back to 1 at 1, so the loops join
      // without a jump.
      const float s = 1.0f + kDepth * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * t));
      n->scale = {s, s};
    }
  };
  tween_ = engine::Play(node, std::move(spec));
}

void Pulse::Stop(engine::Node* node) {
  if (tween_ && engine::World::HasCurrent()) engine::World::Current().KillTween(tween_);
  tween_ = {};
  if (node) node->scale = {1.0f, 1.0f};
}

}  // namespace fh::game
