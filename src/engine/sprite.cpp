#include "engine/sprite.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/draw_list.hpp"
#include "engine/texture_cache.hpp"

namespace fh::engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The largest rectangle of the art's proportions inside the box, centred.
Rect FitAspect(Rect box, Vec2 natural) {
  if (natural.x <= 0 || natural.y <= 0 || box.w <= 0 || box.h <= 0) return box;
  const float s = std::min(box.w / natural.x, box.h / natural.y);
  const float w = natural.x * s, h = natural.y * s;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

Vec2 Uv(Rect r, Vec2 p) { return {(p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h}; }

// A pie of the box from twelve o'clock clockwise, as triangles from the centre. Segments end at the
// corners and edge middles, so each triangle's outer side lies along one edge of the box.
void DrawRadial(DrawList& list, Rect r, const Texture* t, float amount, Colour colour) {
  const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  const float hw = r.w / 2, hh = r.h / 2;
  auto edge = [&](float a) {
    const Vec2 d{std::sin(a), std::cos(a)};
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  const float corner = std::atan2(hw, hh);
  const std::array<float, 9> bounds = {0,           corner,           kPi / 2, kPi - corner, kPi, kPi + corner,
                                       3 * kPi / 2, 2 * kPi - corner, 2 * kPi};
  const float end = std::clamp(amount, 0.0f, 1.0f) * 2 * kPi;
  for (std::size_t i = 0; i + 1 < bounds.size() && bounds[i] < end; ++i) {
    const Vec2 p0 = edge(bounds[i]);
    const Vec2 p1 = edge(std::min(bounds[i + 1], end));
    const Vec2 pts[4] = {c, p0, p1, p1};
    const Vec2 uv[4] = {Uv(r, c), Uv(r, p0), Uv(r, p1), Uv(r, p1)};
    list.Polygon(pts, t, uv, colour);
  }
}

// Rows of a strip of a tall picture: a strip costs some 5 MB at the widest screen, so the part of a map page
// that shows is held in a few of them instead of the whole page.
constexpr int kStripRows = 512;

}  // namespace

// A large upright picture taller than what can be seen of it (a page of the level map) is drawn as strips of
// its rows, each a texture of its own part of the art at the picture's pixels, and only the strips in sight are
// drawn: the part of the page that shows is held, not the whole page. Each strip is drawn with a margin of the
// art around it, so it is the same rows as the picture drawn whole. False when the picture is drawn whole.
bool Sprite::DrawStrips(DrawList& list, const std::string& art, const ArtSize& svg, Rect box, Colour colour) const {
  const Affine& m = list.CurrentTransform();
  const std::optional<Rect> seen = list.Seen();
  if (!seen || m.b != 0.0f || m.c != 0.0f || m.a <= 0.0f || m.d <= 0.0f) return false;
  const float pixelScale = list.PixelScale();
  const int width = std::max(1, static_cast<int>(std::lround(box.w * pixelScale)));
  const int height = std::max(1, static_cast<int>(std::lround(box.h * pixelScale)));
  if (height <= kStripRows || box.h * m.d <= seen->h) return false;
  // The edge above texture row `row`, in local units (y up; row 0 is the top). Neighbouring strips share it.
  auto edge = [&](int row) {
    return row >= height ? box.y : box.y + box.h * (1.0f - static_cast<float>(row) / static_cast<float>(height));
  };
  for (int top = 0; top < height; top += kStripRows) {
    const int rows = std::min(kStripRows, height - top);
    const float y0 = edge(top + rows), y1 = edge(top);
    const Rect local{box.x, y0, box.w, y1 - y0};
    const Rect world{m.a * local.x + m.tx, m.d * local.y + m.ty, m.a * local.w, m.d * local.h};
    const Rect shown = Intersect(world, *seen);
    if (shown.w <= 0.0f || shown.h <= 0.0f) continue;
    const double unitsPerRow = static_cast<double>(svg.height) / height;
    const platform::SvgView view{0.0, top * unitsPerRow, svg.width, rows * unitsPerRow};
    if (const Texture* t = RasteriseArt(list, art, width, rows, view)) list.Quad(local, t, {0, 0, 1, 1}, colour);
  }
  return true;
}

Sprite::Sprite(std::string name, std::string art) : Node(std::move(name)), art_(std::move(art)) {}

int Sprite::RoundUpPixels(float pixels) {
  const int px = std::max(1, static_cast<int>(std::ceil(pixels - 0.01f)));
  if (px <= 16) return px;
  const int step = std::max(2, static_cast<int>(std::bit_ceil(static_cast<unsigned>(px))) / 16);
  return (px + step - 1) / step * step;
}

Vec2 Sprite::NaturalSize() const {
  const std::optional<ArtSize> svg = art_.empty() ? std::nullopt : ArtLibrary::Current().Size(art_);
  return svg ? Vec2{svg->width, svg->height} : Vec2{};
}

std::optional<Rect> Sprite::DrawnBox() const {
  const std::string& art = CurrentArt();
  const platform::SvgImage* svg = art.empty() ? nullptr : ArtLibrary::Current().Find(art);
  if (!svg) return std::nullopt;
  const Rect box = LocalBox();
  return preserveAspect && !ActiveSlices() ? FitAspect(box, {svg->Width(), svg->Height()}) : box;
}

std::optional<SliceInsets> Sprite::ActiveSlices() const {
  if (customSlices) return customSlices;
  if (!sliced || CurrentArt().empty()) return std::nullopt;
  return ArtLibrary::Current().Slices(CurrentArt());
}

const Texture* RasteriseArt(DrawList& list, const std::string& art, int width, int height,
                            std::optional<platform::SvgView> view) {
  std::string key = ArtLibrary::ResourceName(art) + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (view) key += ArtLibrary::ViewName(*view);
  return TextureOfDrawing(list, key, [&] { return ArtLibrary::Current().Draw(art, width, height, view); });
}

const Texture* TextureOfDrawing(DrawList& list, const std::string& key,
                                const std::function<ArtLibrary::Drawing()>& draw) {
  // The drawing goes to the cache's writer after its upload, not as a copy beside it.
  std::string keepAt;
  return list.Textures().Get(
      key,
      [&] {
        ArtLibrary::Drawing drawing = draw();
        keepAt = std::move(drawing.keepAt);
        return std::move(drawing.image);
      },
      [&](platform::Image image) { ArtLibrary::Current().Keep(std::move(image), keepAt); });
}

void Sprite::Draw(DrawList& list) const {
  const std::string& art = CurrentArt();
  const Colour colour = CurrentColour();
  Rect box = LocalBox();
  if (art.empty() || box.w <= 0 || box.h <= 0) return;
  const std::optional<ArtSize> svg = ArtLibrary::Current().Size(art);
  if (!svg) return;
  const float amount = fillMethod == FillMethod::Full ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  const float pixelScale = list.PixelScale();
  if (box.w * pixelScale < 0.5f || box.h * pixelScale < 0.5f) return;  // too small to show (a pop-in's start)

  const std::optional<SliceInsets> slices = ActiveSlices();
  if (slices && fillMethod != FillMethod::Radial) {
    // Borders keep their size in design units whatever the box, so the art is drawn at its own size.
    const int tw = RoundUpPixels(svg->width * sliceScale * pixelScale);
    const int th = std::max(1, static_cast<int>(std::lround(svg->height * static_cast<float>(tw) / svg->width)));
    const Texture* t = RasteriseArt(list, art, tw, th);
    if (!t) return;
    const float perUnit = static_cast<float>(tw) / svg->width;  // texture pixels per art unit
    // A box smaller than its borders scales all four corners down alike, so rounded ends stay round.
    const Rect whole = box;
    const float across = (slices->left + slices->right) * sliceScale;
    const float up = (slices->top + slices->bottom) * sliceScale;
    const float shrink = std::min({1.0f, across > 0 ? whole.w / across : 1.0f, up > 0 ? whole.h / up : 1.0f});
    if (fillMethod == FillMethod::Horizontal) box.w *= amount;
    if (fillMethod == FillMethod::Vertical) box.h *= amount;
    list.NineSlice(box, *t, slices->left * perUnit, slices->top * perUnit, slices->right * perUnit,
                   slices->bottom * perUnit, sliceScale * shrink / perUnit, colour);
    return;
  }

  if (preserveAspect) box = FitAspect(box, {svg->width, svg->height});
  // A large picture at rest (its node not scaled) is drawn at the pixels it covers: its texture is no larger than
  // what shows and goes to the screen unscaled. While it grows or shrinks, the steps spare drawing it each frame.
  constexpr float kLargePixels = 1024.0f;
  const float pw = box.w * pixelScale, ph = box.h * pixelScale;
  const bool atRest = std::abs(pixelScale - list.PixelsPerUnit()) <= 1e-3f * list.PixelsPerUnit();
  const bool exact = atRest && std::max(pw, ph) > kLargePixels;
  if (exact && fillMethod == FillMethod::Full && DrawStrips(list, art, *svg, box, colour)) return;
  const Texture* t = exact ? RasteriseArt(list, art, std::max(1, static_cast<int>(std::lround(pw))),
                                          std::max(1, static_cast<int>(std::lround(ph))))
                           : RasteriseArt(list, art, RoundUpPixels(pw), RoundUpPixels(ph));
  if (!t) return;
  switch (fillMethod) {
    case FillMethod::Full:
      list.Quad(box, t, {0, 0, 1, 1}, colour);
      break;
    case FillMethod::Horizontal:
      list.Quad({box.x, box.y, box.w * amount, box.h}, t, {0, 0, amount, 1}, colour);
      break;
    case FillMethod::Vertical:
      list.Quad({box.x, box.y, box.w, box.h * amount}, t, {0, 1 - amount, 1, amount}, colour);
      break;
    case FillMethod::Radial:
      DrawRadial(list, box, t, amount, colour);
      break;
  }
}

}  // namespace fh::engine
