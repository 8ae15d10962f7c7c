// Scene parts that view and curtain templates place by class name: clouds drifting over a backdrop, a point
// pinned to the backdrop's picture however the window is shaped, a sheet that swallows taps, and particle
// emitters that start afresh each time they are shown.
#pragma once
#include <string>

#include "engine/node.hpp"
#include "engine/particles.hpp"

namespace fh::game {

// A few clouds drifting across the sky and wrapping round (the band of heights is the node's box).
class DriftingClouds : public engine::Node {
 public:
  DriftingClouds() : Node("Clouds") { layoutMarks = engine::kMarkDecor; }  // they drift off the screen's edges

 protected:
  void Awake() override;
};

// Keeps its place and scale on a backdrop that covers the window: its position is given in the 1280 x 720
// frame of the backdrop's picture and follows the picture as it is scaled to cover the screen.
class BackdropPin : public engine::Node {
 public:
  BackdropPin() : Node("BackdropPin") {}

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  engine::Vec2 designPosition_;
  engine::Vec2 designScale_{1.0f, 1.0f};
};

// A full-screen sheet that takes every tap (behind a curtain, nothing may be touched).
class InputBlocker : public engine::Node {
 public:
  InputBlocker() : Node("InputBlocker") { interactive = true; }
  bool HitTest(engine::Vec2) const override { return true; }
};

// A particle preset that plays again from its start each time the emitter is enabled.
class EffectEmitter : public engine::ParticleEmitter {
 public:
  explicit EffectEmitter(std::string preset);

 protected:
  void OnEnable() override;

 private:
  std::string preset_;
  bool loaded_ = false;
};

}  // namespace fh::game
