/*
 * Turns rectangles and four-point shapes in a node's local space into draw commands in design
 * space. Each command copies the transform result, tint, layer and innermost clip in force at that
 * moment, so BeginNode and PushClip have to come before the drawing they affect. NineSlice is cut
 * into Quad calls and follows the same path.
 */
#include "engine/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/texture_cache.hpp"

namespace fh::engine {

void DrawList::Quad(Rect r, const Texture* texture, Rect uv, Colour colour) {
  DrawCommand c;
  c.layer = layer_;
  c.texture = texture;
  c.corners[0] = world_.Apply({r.x, r.y});
  c.corners[1] = world_.Apply({r.x + r.w, r.y});
  c.corners[2] = world_.Apply({r.x + r.w, r.y + r.h});
  c.corners[3] = world_.Apply({r.x, r.y + r.h});
  // Texture rows run downwards while design space runs up.
  c.uv[0] = {uv.x, uv.y + uv.h};
  c.uv[1] = {uv.x + uv.w, uv.y + uv.h};
  c.uv[2] = {uv.x + uv.w, uv.y};
  c.uv[3] = {uv.x, uv.y};
  c.colour = colour_ * colour;
  if (!clips_.empty()) c.clip = clips_.back();
  // Fully transparent shapes never reach the list.
  if (c.colour.a <= 0.0f) return;
  commands_.push_back(c);
}

void DrawList::Polygon(const Vec2 (&local)[4], const Texture* texture, const Vec2 (&uv)[4], Colour colour) {
  DrawCommand c;
  c.layer = layer_;
  c.texture = texture;
  for (int i = 0; i < 4; ++i) {
    c.corners[i] = world_.Apply(local[i]);
    c.uv[i] = uv[i];
  }
  c.colour = colour_ * colour;
  if (!clips_.empty()) c.clip = clips_.back();
  if (c.colour.a <= 0.0f) return;
  commands_.push_back(c);
}

void DrawList::NineSlice(Rect r, const Texture& t, float l, float top, float rt, float bottom, float borderScale,
                         Colour colour) {
  if (t.width <= 0 || t.height <= 0) return;
  // Borders in local units; shrink them evenly when the box is smaller than both borders together.
  float bl = l * borderScale, br = rt * borderScale, bt = top * borderScale, bb = bottom * borderScale;
  // With two 30 unit borders in a box 40 wide, the factor is 40 / 60, so each border becomes 20
  // and the middle column vanishes.
  const float fx = bl + br > r.w && bl + br > 0 ? r.w / (bl + br) : 1.0f;
  const float fy = bt + bb > r.h && bt + bb > 0 ? r.h / (bt + bb) : 1.0f;
  bl *= fx;
  br *= fx;
  bt *= fy;
  bb *= fy;
  const float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
  const float ys[4] = {r.y, r.y + bb, r.y + r.h - bt, r.y + r.h};  // bottom to top
  const float tw = static_cast<float>(t.width), th = static_cast<float>(t.height);
  // Texture coordinates use the unshrunk insets, so a narrowed border squeezes its art and does
  // not crop it.
  const float us[4] = {0, l / tw, 1 - rt / tw, 1};
  const float vs[4] = {1, 1 - bottom / th, top / th, 0};  // v of ys, rows downwards
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Skips cells left empty by zero insets or shrunken borders.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, &t,
           {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, colour);
    }
}

// Each entry is already cut by those below it, so the last one alone is the whole clip.
void DrawList::PushClip(Rect r) { clips_.push_back(clips_.empty() ? r : Intersect(r, clips_.back())); }

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawList::Seen() const {
  if (!screen_) return std::nullopt;
  return clips_.empty() ? *screen_ : Intersect(*screen_, clips_.back());
}

float DrawList::PixelScale() const {
  // Axis lengths, unlike single matrix entries, stay the same under rotation; the larger one gives
  // unevenly scaled art enough pixels.
  const float sx = std::sqrt(world_.a * world_.a + world_.b * world_.b);
  const float sy = std::sqrt(world_.c * world_.c + world_.d * world_.d);
  return std::max(sx, sy) * pixelsPerUnit_;
}

}  // namespace fh::engine
