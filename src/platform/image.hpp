// A block of premultiplied RGBA pixels in memory: what the rasterisers produce and the renderer uploads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fh::platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row-major, 0xAARRGGBB premultiplied (cairo's ARGB32 layout)

  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
};

// Lays `over` on `under` (both premultiplied, of one size), as the screen would show one drawn over the other.
inline void DrawOver(Image& under, const Image& over) {
  if (under.width != over.width || under.height != over.height) return;
  for (std::size_t i = 0; i < under.pixels.size(); ++i) {
    const std::uint32_t s = over.pixels[i], d = under.pixels[i];
    const std::uint32_t keep = 255u - (s >> 24);
    if (keep == 255u) continue;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
      out |= (((s >> shift) & 0xFFu) + (((d >> shift) & 0xFFu) * keep + 127u) / 255u) << shift;
    under.pixels[i] = out;
  }
}

}  // namespace fh::platform
