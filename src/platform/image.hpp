// A block of premultiplied RGBA pixels in memory: what the rasterisers produce and the renderer uploads.
#pragma once
#include <cstdint>
#include <vector>

namespace fh::platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row-major, 0xAARRGGBB premultiplied (cairo's ARGB32 layout)

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace fh::platform
