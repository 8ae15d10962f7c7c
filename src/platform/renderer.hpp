// The GPU-facing half of drawing: textures from images, textured triangles in pixels, clipping, read-back.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/image.hpp"

namespace fh::platform {

struct Vertex {
  float x, y;  // pixels, y down
  float u, v;
  float r, g, b, a;  // 0..1, straight (not premultiplied)
};

struct PixelRect {
  int x, y, w, h;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual std::uint64_t Upload(const Image& image) = 0;  // 0 on failure
  virtual void Release(std::uint64_t texture) = 0;
  virtual void Begin(float r, float g, float b) = 0;  // clears the frame
  // A quad as two triangles: v[0..3] bottom-left, bottom-right, top-right, top-left. texture 0 is flat colour.
  virtual void DrawQuad(std::uint64_t texture, const Vertex (&v)[4], std::optional<PixelRect> clip) = 0;
  virtual void End() = 0;          // presents
  virtual Image ReadPixels() = 0;  // the last frame drawn
  [[nodiscard]] virtual int Width() const = 0;
  [[nodiscard]] virtual int Height() const = 0;
};

}  // namespace fh::platform
