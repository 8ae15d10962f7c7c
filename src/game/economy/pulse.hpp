// A gentle, endless pulse of a node's scale: the look of a button that can be used now.
#pragma once
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace fh::game {

class Pulse {
 public:
  static constexpr float kSeconds = 1.1f;
  static constexpr float kDepth = 0.06f;

  // Starts pulsing (once: a running pulse goes on); the node's rest scale is 1.
  void Start(engine::Node& node);
  // Stops and returns the node to its rest scale.
  void Stop(engine::Node* node);
  [[nodiscard]] bool Running() const { return static_cast<bool>(tween_); }

 private:
  engine::TweenId tween_;
};

}  // namespace fh::game
