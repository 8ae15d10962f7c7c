#include "game/ui/backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/context.hpp"
#include "engine/draw_list.hpp"
#include "engine/texture_cache.hpp"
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

// The part of a backdrop's art that shows while it stands still at the screen's centre, upright, covering the
// screen: the screen's rectangle in its local units, the pixels it covers and the part of the art.
struct Backdrop::StillPart {
  engine::Rect local;
  int width = 0, height = 0;
  platform::SvgView view;
};

std::optional<Backdrop::StillPart> Backdrop::Still(const engine::Affine& m, float pixelsPerUnit) const {
  const std::string& art = CurrentArt();
  const std::optional<engine::ArtSize> svg = art.empty() ? std::nullopt : engine::ArtLibrary::Current().Size(art);
  const std::optional<engine::Rect> box = DrawnBox();
  if (!svg || !box || box->w <= 0 || box->h <= 0 || fillMethod != engine::FillMethod::Full || m.b != 0 || m.c != 0 ||
      m.a <= 0 || m.d <= 0)
    return std::nullopt;
  const float pixels = std::max(m.a, m.d) * pixelsPerUnit;
  const float still = 0.5f / std::max(pixels, 1e-6f);  // half a pixel, in design units
  if (std::abs(m.tx) > still || std::abs(m.ty) > still) return std::nullopt;
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  const float x0 = -half.x / m.a, x1 = half.x / m.a, y0 = -half.y / m.d, y1 = half.y / m.d;
  if (x0 < box->x || y0 < box->y || x1 > box->x + box->w || y1 > box->y + box->h) return std::nullopt;
  return StillPart{{x0, y0, x1 - x0, y1 - y0},
                   std::max(1, static_cast<int>(std::lround((x1 - x0) * pixels))),
                   std::max(1, static_cast<int>(std::lround((y1 - y0) * pixels))),
                   {(x0 - box->x) / box->w * svg->width, (box->y + box->h - y1) / box->h * svg->height,
                    (x1 - x0) / box->w * svg->width, (y1 - y0) / box->h * svg->height}};
}

// A backdrop that may be drawn into one picture with the backdrops beside it: still, wholly opaque in its own
// right (its node, its parents and its colour), with nothing of its own drawn over it. Such backdrops only ever
// show one over the other, so one drawing of them all shows the same.
std::optional<Backdrop::StillPart> Backdrop::Joinable(float pixelsPerUnit) const {
  if (!ActiveInHierarchy() || IsDestroyed() || WorldAlpha() < 1.0f || CurrentColour() != engine::Colour{})
    return std::nullopt;
  for (const auto& child : Children())
    if (child->ActiveInHierarchy()) return std::nullopt;
  return Still(WorldTransform(), pixelsPerUnit);
}

// The backdrop beside this one under the same parent (the next one when `step` is 1, the one before at -1) if
// it is one and joins with it: the same layer and the same pixels.
const Backdrop* Backdrop::Neighbour(int step, const StillPart& mine, float pixelsPerUnit) const {
  const Node* parent = Parent();
  if (!parent) return nullptr;
  const auto& siblings = parent->Children();
  const auto self = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  const auto at = self - siblings.begin() + step;
  if (self == siblings.end() || at < 0 || at >= static_cast<std::ptrdiff_t>(siblings.size())) return nullptr;
  const auto* other = dynamic_cast<const Backdrop*>(siblings[static_cast<std::size_t>(at)].get());
  if (!other || other->EffectiveLayer() != EffectiveLayer()) return nullptr;
  const std::optional<StillPart> theirs = other->Joinable(pixelsPerUnit);
  return theirs && theirs->width == mine.width && theirs->height == mine.height ? other : nullptr;
}

// A backdrop standing still at the screen's centre is drawn as the part of its art that shows, at the screen's
// own pixels: a full-screen picture then costs no more than the screen, however far the covering reaches past
// its edges. Still backdrops lying one on the next (the hills, the valley and the table of a board) are drawn as
// one picture, by the first of them: a screen's still scenery costs one screen's pixels. Moved, turned or not
// covering the screen (a view sliding in), each is drawn whole, which does not change from frame to frame.
void Backdrop::Draw(engine::DrawList& list) const {
  const float ppu = list.PixelsPerUnit();
  const std::optional<StillPart> part = Still(list.CurrentTransform(), ppu);
  if (!part) {
    Sprite::Draw(list);
    return;
  }
  const std::optional<StillPart> joinable = Joinable(ppu);
  if (joinable && Neighbour(-1, *joinable, ppu)) return;  // drawn with the one before it
  std::vector<engine::ArtLibrary::Layer> layers{{CurrentArt(), part->view}};
  if (joinable)
    for (const Backdrop* next = Neighbour(1, *joinable, ppu); next; next = next->Neighbour(1, *joinable, ppu))
      layers.push_back({next->CurrentArt(), next->Joinable(ppu)->view});
  const engine::Texture* t = nullptr;
  if (layers.size() == 1) {
    t = engine::RasteriseArt(list, CurrentArt(), part->width, part->height, part->view);
  } else {
    std::string key;
    for (const auto& [art, view] : layers)
      key += engine::ArtLibrary::ResourceName(art) + engine::ArtLibrary::ViewName(view) + "+";
    key += "@" + std::to_string(part->width) + "x" + std::to_string(part->height);
    t = engine::TextureOfDrawing(
        list, key, [&] { return engine::ArtLibrary::Current().DrawLayers(layers, part->width, part->height); });
  }
  if (t) list.Quad(part->local, t, {0, 0, 1, 1}, CurrentColour());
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
