#include "game/ui/backdrop.hpp"

#include <algorithm>

#include "engine/context.hpp"
#include "engine/world.hpp"

namespace fh::game {
namespace {

// A cloud that drifts right and comes back in from the left edge.
class Cloud : public engine::Sprite {
 public:
  Cloud(std::string art, float speed) : Sprite("Cloud", std::move(art)), speed_(speed) {}

 protected:
  void Update(float dt) override {
    const float half = engine::World::Current().VisibleHalfSize().x + size.x;
    position.x += speed_ * dt;
    if (position.x > half) position.x = -half;
  }

 private:
  float speed_;
};

}  // namespace

Backdrop::Backdrop(std::string name, std::string art, engine::Vec2 artSize)
    : Sprite(std::move(name), std::move(art)), artSize_(artSize) {
  sliced = false;
  layoutMarks = engine::kMarkDecor;  // scenery behind everything, cut by the screen's edges on purpose
}

void Backdrop::OnEnable() { Cover(); }
void Backdrop::Update(float) { Cover(); }

void Backdrop::Cover() {
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  const float k = std::max(half.x * 2.0f / artSize_.x, half.y * 2.0f / artSize_.y);
  size = {artSize_.x * k, artSize_.y * k};
}

void AddDriftingClouds(engine::Node& parent, int count, float minY, float maxY) {
  auto& random = *engine::Ctx().random;
  for (int i = 0; i < count; ++i) {
    const bool large = i % 2 == 0;
    auto& cloud = parent.AddChild<Cloud>(large ? "art/cloud_large.svg" : "art/cloud_small.svg",
                                         random.Range(6.0f, 14.0f) * (large ? 1.0f : 1.6f));
    cloud.size = large ? engine::Vec2{300, 130} : engine::Vec2{180, 80};
    cloud.position = {random.Range(-700.0f, 700.0f), random.Range(minY, maxY)};
    cloud.alpha = random.Range(0.75f, 0.95f);
  }
}

}  // namespace fh::game
