#include "game/ui/backdrop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/context.hpp"
#include "engine/draw_list.hpp"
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

// A backdrop standing still at the screen's centre is drawn as the part of its art that shows, at the screen's
// own pixels: a full-screen picture then costs no more than the screen, however far the covering reaches past
// its edges. Moved, turned or not covering the screen (a view sliding in), it is drawn whole, which does not
// change from frame to frame.
void Backdrop::Draw(engine::DrawList& list) const {
  const engine::Affine& m = list.CurrentTransform();
  const std::string& art = CurrentArt();
  const std::optional<engine::ArtSize> svg = art.empty() ? std::nullopt : engine::ArtLibrary::Current().Size(art);
  const std::optional<engine::Rect> box = DrawnBox();
  const float pixels = list.PixelScale();
  const float still = 0.5f / std::max(pixels, 1e-6f);  // half a pixel, in design units
  if (!svg || !box || box->w <= 0 || box->h <= 0 || fillMethod != engine::FillMethod::Full || m.b != 0 || m.c != 0 ||
      m.a <= 0 || m.d <= 0 || std::abs(m.tx) > still || std::abs(m.ty) > still) {
    Sprite::Draw(list);
    return;
  }
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  const float x0 = -half.x / m.a, x1 = half.x / m.a, y0 = -half.y / m.d, y1 = half.y / m.d;
  if (x0 < box->x || y0 < box->y || x1 > box->x + box->w || y1 > box->y + box->h) {
    Sprite::Draw(list);
    return;
  }
  const int w = std::max(1, static_cast<int>(std::lround((x1 - x0) * pixels)));
  const int h = std::max(1, static_cast<int>(std::lround((y1 - y0) * pixels)));
  const platform::SvgView view{(x0 - box->x) / box->w * svg->width, (box->y + box->h - y1) / box->h * svg->height,
                               (x1 - x0) / box->w * svg->width, (y1 - y0) / box->h * svg->height};
  if (const engine::Texture* t = engine::RasteriseArt(list, art, w, h, view))
    list.Quad({x0, y0, x1 - x0, y1 - y0}, t, {0, 0, 1, 1}, CurrentColour());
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
