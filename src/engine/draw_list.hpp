// What nodes draw into: textured quads in design space with a colour and a sorting key, and clip rectangles.
// The renderer sorts the list by layer (stable, so tree order holds within a layer) and draws it.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math.hpp"

namespace fh::engine {

class TextureCache;
struct Texture;

struct DrawCommand {
  int layer = 0;
  const Texture* texture = nullptr;  // nullptr draws a flat colour
  Vec2 corners[4];                   // design space: bottom-left, bottom-right, top-right, top-left
  Vec2 uv[4];
  Colour colour;
  std::optional<Rect> clip;  // design space, axis-aligned
};

class DrawList {
 public:
  DrawList(TextureCache& textures, float pixelsPerUnit) : textures_(textures), pixelsPerUnit_(pixelsPerUnit) {}

  // Set by the renderer for each node before it draws.
  void BeginNode(const Affine& world, float alpha, Colour tint, int layer) {
    world_ = world;
    colour_ = tint;
    colour_.a *= alpha;
    layer_ = layer;
  }

  // A rectangle of the node's local space filled with part of a texture (uv in 0..1, v down).
  void Quad(Rect local, const Texture* texture, Rect uv = {0, 0, 1, 1}, Colour colour = {});
  // Any four points of local space (a triangle when two are equal) with their texture coordinates (v down).
  void Polygon(const Vec2 (&local)[4], const Texture* texture, const Vec2 (&uv)[4], Colour colour = {});
  // A texture stretched over the rectangle keeping its borders (in texture pixels and local units).
  void NineSlice(Rect local, const Texture& texture, float insetLeft, float insetTop, float insetRight,
                 float insetBottom, float borderScale, Colour colour = {});

  void PushClip(Rect worldRect);
  void PopClip();
  // The screen in design space, set by the stage; what a node may draw beyond it is not seen.
  void SetScreen(Rect worldRect) { screen_ = worldRect; }
  // What can be seen of design space now: the screen within the current clip; none when the screen is unknown.
  [[nodiscard]] std::optional<Rect> Seen() const;

  [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Pixel size of a local rectangle under the current transform, for rasterising art at screen size.
  [[nodiscard]] float PixelScale() const;
  [[nodiscard]] TextureCache& Textures() { return textures_; }
  [[nodiscard]] const Affine& CurrentTransform() const { return world_; }
  [[nodiscard]] std::vector<DrawCommand>& Commands() { return commands_; }

 private:
  TextureCache& textures_;
  float pixelsPerUnit_;
  Affine world_;
  Colour colour_;
  int layer_ = 0;
  std::vector<Rect> clips_;
  std::optional<Rect> screen_;
  std::vector<DrawCommand> commands_;
};

}  // namespace fh::engine
