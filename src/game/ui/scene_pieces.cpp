/*
 * Places clouds, keeps pinned nodes on a covering backdrop and restarts particle effects.
 */
#include "game/ui/scene_pieces.hpp"

#include <algorithm>

#include "engine/stage.hpp"
#include "engine/world.hpp"
#include "game/ui/backdrop.hpp"

namespace fh::game {

void DriftingClouds::Awake() {
  const float low = position.y - size.y * 0.5f, high = position.y + size.y * 0.5f;
  AddDriftingClouds(*this, 5, low, high);
  // The band already holds this height, which would otherwise count twice.
  position.y = 0.0f;
}

void BackdropPin::Awake() {
  designPosition_ = position;
  designScale_ = scale;
}

void BackdropPin::Update(float) {
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  // The larger ratio covers both sides: 1600 x 720 gives max(1.25, 1) = 1.25.
  const float k = std::max(half.x * 2.0f / engine::kDesignWidth, half.y * 2.0f / engine::kDesignHeight);
  position = designPosition_ * k;
  scale = designScale_ * k;
}

EffectEmitter::EffectEmitter(std::string preset) : ParticleEmitter(), preset_(std::move(preset)) {}

void EffectEmitter::OnEnable() {
  // A failed load is tried again at the next enabling.
  if (!loaded_) loaded_ = Load(preset_);
  Stop(true);
  Play();
}

}  // namespace fh::game
