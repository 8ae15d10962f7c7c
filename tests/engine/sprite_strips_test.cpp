// A tall picture drawn as strips on the software renderer shows, row by row, the picture drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/art_library.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "platform/window.hpp"

namespace fh::engine {
namespace {

// 800 x 450 pixels: 0.625 pixels a unit, so a map page (1600 x 2048) is 1000 x 1280 pixels, two strips of 512
// rows and a last one of 256, whose edges fall between the art's units (the last one's a rounding error past the
// page's foot); at positions of whole eighths of a unit every edge is on a whole pixel.
constexpr int kWidth = 800, kHeight = 450;
constexpr int kPageWidth = 1000, kPageHeight = 1280;
constexpr const char* kPage = "art/maps/map_page_0.svg";

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

TEST(SpriteStrips, ATallPictureShowsEveryRowOfThePictureDrawnWholeAndHoldsOnlyTheStripsInSight) {
  const auto window = platform::Window::Offscreen(kWidth, kHeight);
  ASSERT_TRUE(window);
  platform::Renderer& renderer = window->GetRenderer();
  const platform::SvgImage* art = ArtLibrary::Current().Find(kPage);
  ASSERT_TRUE(art);
  const platform::Image whole = art->RenderInBands(kPageWidth, kPageHeight, kPageHeight).image;  // in one piece
  ASSERT_EQ(whole.width, kPageWidth);
  ASSERT_EQ(whole.height, kPageHeight);

  World world;
  TextureCache textures(&renderer);
  Stage stage(world, textures);
  stage.SetPixelSize(kWidth, kHeight);
  auto& page = world.SceneRoot().AddChild<Sprite>("Page", kPage);
  page.size = {1600, 2048};
  page.pivot = {0.5f, 0.0f};

  // The page's foot: its bottom edge on the screen, the last partial strip whole above it, the strip before it cut
  // by the screen's top; the screen's bottom edge cutting the last strip; two strips meeting mid-screen, the lower
  // one cut by the screen's bottom edge; the page's head, one strip cut by the bottom edge.
  for (const float foot : {-320.0f, -480.0f, -1200.0f, -1760.0f}) {
    SCOPED_TRACE(foot);
    textures.Clear();
    page.position = {0, foot};
    stage.Draw(renderer);
    const platform::Image screen = renderer.ReadPixels();
    ASSERT_EQ(screen.width, kWidth);
    const Vec2 topLeft = stage.DesignToPixel({-800.0f, foot + 2048.0f});
    const int left = static_cast<int>(std::lround(topLeft.x)), top = static_cast<int>(std::lround(topLeft.y));
    int rows = 0, compared = 0;
    for (int y = std::max(0, top); y < std::min(kHeight, top + kPageHeight); ++y) {
      int worst = 0;
      for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t want = whole.pixels[static_cast<std::size_t>(y - top) * kPageWidth + (x - left)];
        if (Channel(want, 24) != 255) continue;  // a see-through pixel shows the screen's colour under it
        const std::uint32_t got = screen.pixels[static_cast<std::size_t>(y) * kWidth + x];
        ++compared;
        for (const int shift : {0, 8, 16})
          worst = std::max(worst, std::abs(Channel(want, shift) - Channel(got, shift)));
      }
      ASSERT_LE(worst, 1) << "screen row " << y << ", the page's row " << y - top;
      ++rows;
    }
    EXPECT_GT(rows, 100);
    EXPECT_GT(compared, rows * kWidth * 9 / 10);  // the page's ground is solid
    // Only the strips in sight were drawn: less than the whole page, and at most two strips here.
    EXPECT_LE(textures.Size(), 2u);
    EXPECT_LE(textures.Bytes(), 2u * kPageWidth * 512u * 4u);
  }
}

}  // namespace
}  // namespace fh::engine
