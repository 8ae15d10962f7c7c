#include "platform/svg_raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace fh::platform {
namespace {

// Blue on the left half, red on the right: shows size, stretch and orientation at once.
constexpr std::string_view kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">
         <rect x="0" y="0" width="32" height="32" fill="#0000ff"/>
         <rect x="32" y="0" width="32" height="32" fill="#ff0000"/>
       </svg>)";

std::uint32_t At(const Image& image, int x, int y) { return image.pixels[y * image.width + x]; }

TEST(SvgRaster, RendersAtAnySizeStretchedToIt) {
  const SvgLoad load = SvgImage::FromText(kHalves, "halves.svg");
  ASSERT_TRUE(load.svg) << load.error;
  EXPECT_EQ(load.svg->Width(), 64.0f);
  EXPECT_EQ(load.svg->Height(), 32.0f);

  struct Size {
    int width, height;
  };
  for (const Size size : {Size{64, 32}, Size{256, 128}, Size{100, 20}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    const SvgRender r = load.svg->Render(size.width, size.height);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.image.width, size.width);
    ASSERT_EQ(r.image.height, size.height);
    ASSERT_EQ(r.image.pixels.size(), static_cast<std::size_t>(size.width * size.height));
    EXPECT_EQ(At(r.image, 1, 1), 0xFF0000FFu);
    EXPECT_EQ(At(r.image, size.width - 2, size.height - 2), 0xFFFF0000u);
    EXPECT_EQ(At(r.image, size.width / 2 - 2, size.height / 2), 0xFF0000FFu);
    EXPECT_EQ(At(r.image, size.width / 2 + 1, size.height / 2), 0xFFFF0000u);
  }
}

// Blurred, see-through and stroked shapes lying across the band edges.
constexpr std::string_view kSoft =
    R"svg(<?xml version="1.0"?>
       <svg xmlns="http://www.w3.org/2000/svg" width="100" height="300" viewBox="0 0 100 300">
         <defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
           <feGaussianBlur stdDeviation="6"/></filter></defs>
         <ellipse cx="50" cy="70" rx="40" ry="30" fill="#335522" filter="url(#soft)"/>
         <g opacity="0.5"><rect x="10" y="100" width="80" height="90" fill="#aa3300" transform="rotate(12 50 150)"/></g>
         <path d="M5 200 C 40 260, 60 140, 95 295" stroke="#112233" stroke-width="7" fill="none"/>
       </svg>)svg";

// The largest difference of one channel between `part` and the rectangle of `whole` at (left, top) of its size.
int WorstStep(const Image& whole, const Image& part, int left, int top) {
  int worst = 0;
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((At(whole, left + x, top + y) >> shift) & 0xFFu) -
                                         static_cast<int>((At(part, x, y) >> shift) & 0xFFu)));
  return worst;
}

// Drawn in bands, the picture is the one drawn whole, but for rounding (one step of a channel at most).
TEST(SvgRaster, BandsDrawThePictureDrawnWhole) {
  const SvgLoad load = SvgImage::FromText(kSoft, "soft.svg");
  ASSERT_TRUE(load.svg) << load.error;
  const SvgRender whole = load.svg->RenderInBands(200, 600, 600);
  ASSERT_TRUE(whole.error.empty()) << whole.error;
  for (const int rows : {37, 64, 150, 599}) {
    SCOPED_TRACE(rows);
    const SvgRender banded = load.svg->RenderInBands(200, 600, rows);
    ASSERT_TRUE(banded.error.empty()) << banded.error;
    ASSERT_EQ(banded.image.pixels.size(), whole.image.pixels.size());
    EXPECT_LE(WorstStep(whole.image, banded.image, 0, 0), 1);
  }
  EXPECT_NE(whole.image.pixels[static_cast<std::size_t>(70 * 2 * 200 + 100)], 0u);  // the blurred shape is there
}

// A part drawn alone, whole or in bands, is that part of the picture drawn whole at the same scale: the blur
// and the shapes reaching in from outside the part are there, and it is as sharp.
TEST(SvgRaster, APartIsThatPartOfThePictureDrawnWhole) {
  const SvgLoad load = SvgImage::FromText(kSoft, "soft.svg");
  ASSERT_TRUE(load.svg) << load.error;
  const SvgRender whole = load.svg->RenderInBands(200, 600, 600);
  ASSERT_TRUE(whole.error.empty()) << whole.error;
  struct Case {
    SvgView view;
    int bandRows;
  };
  for (const Case c : {Case{{10, 40, 80, 220}, 440}, Case{{10, 40, 80, 220}, 50}, Case{{0, 0, 100, 120}, 31},
                       Case{{30, 150, 70, 150}, 300}, Case{{0, 40, 100, 220}, 440}, Case{{10, 0, 90, 300}, 600}}) {
    SCOPED_TRACE(testing::Message() << c.view.x << "," << c.view.y << " rows " << c.bandRows);
    const int w = static_cast<int>(c.view.width * 2), h = static_cast<int>(c.view.height * 2);
    const SvgRender part = load.svg->RenderInBands(w, h, c.bandRows, c.view);
    ASSERT_TRUE(part.error.empty()) << part.error;
    ASSERT_EQ(part.image.width, w);
    ASSERT_EQ(part.image.height, h);
    EXPECT_LE(WorstStep(whole.image, part.image, static_cast<int>(c.view.x * 2), static_cast<int>(c.view.y * 2)), 1);
  }
}

// Strips of rows and of columns at the scales of the four window sizes (1, 1.5, 0.8 and a larger one), which put
// the strips' edges between the document's units: each is the rows of the picture drawn whole, to its last row
// and column, the last partial strip too, however the view's edges round.
// A page of ground as the map's are: a gradient under every pixel, blurred shapes over its edges.
constexpr std::string_view kGround =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="300" viewBox="0 0 100 300">
         <defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
           <feGaussianBlur stdDeviation="5"/></filter>
           <linearGradient id="g" x1="0" y1="0" x2="0.3" y2="1">
             <stop offset="0" stop-color="#88aa44"/><stop offset="1" stop-color="#446622"/></linearGradient></defs>
         <rect width="100" height="300" fill="url(#g)"/>
         <ellipse cx="80" cy="290" rx="30" ry="25" fill="#dd9944" filter="url(#soft)"/>
         <ellipse cx="20" cy="120" rx="25" ry="40" fill="#224411" filter="url(#soft)"/>
         <path d="M5 200 C 40 260, 60 140, 99 300" stroke="#eedd99" stroke-width="7" fill="none"/>
       </svg>)svg";

TEST(SvgRaster, StripsAreTheRowsOfThePictureDrawnWhole) {
  const SvgLoad load = SvgImage::FromText(kGround, "ground.svg");
  ASSERT_TRUE(load.svg) << load.error;
  for (const double scale : {1.0, 1.5, 0.8, 2.25}) {
    const int width = static_cast<int>(std::lround(100 * scale)), height = static_cast<int>(std::lround(300 * scale));
    const SvgRender whole = load.svg->RenderInBands(width, height, height);
    ASSERT_TRUE(whole.error.empty()) << whole.error;
    const double perRow = 300.0 / height, perColumn = 100.0 / width;
    for (const int strip : {64, 100, 512}) {
      for (int top = 0; top < height; top += strip) {
        // Full-width strips, and strips of the right part of the columns, which end at the document's right edge.
        for (const int left : {0, width / 3}) {
          SCOPED_TRACE(testing::Message()
                       << "scale " << scale << " strip " << strip << " top " << top << " left " << left);
          const int rows = std::min(strip, height - top), columns = width - left;
          const SvgView view{left * perColumn, top * perRow, columns * perColumn, rows * perRow};
          const SvgRender part = load.svg->Render(columns, rows, view);
          ASSERT_TRUE(part.error.empty()) << part.error;
          ASSERT_EQ(part.image.width, columns);
          ASSERT_EQ(part.image.height, rows);
          EXPECT_LE(WorstStep(whole.image, part.image, left, top), 1);
        }
      }
    }
  }
}

TEST(SvgRaster, SizeComesFromTheViewBoxWhenWidthAndHeightAreMissingOrRelative) {
  for (const char* svg : {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 720"/>)",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" viewBox="0 0 1280 720"/>)"}) {
    const SvgLoad load = SvgImage::FromText(svg, "scene.svg");
    ASSERT_TRUE(load.svg) << load.error;
    EXPECT_EQ(load.svg->Width(), 1280.0f);
    EXPECT_EQ(load.svg->Height(), 720.0f);
  }
}

TEST(SvgRaster, BadInputGivesTheNameAndAReason) {
  for (const char* svg : {"", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"", "not xml at all <<<",
                          R"(<svg xmlns="http://www.w3.org/2000/svg"/>)",  // no size at all
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="10"/>)"}) {
    SCOPED_TRACE(svg);
    const SvgLoad load = SvgImage::FromText(svg, "broken.svg");
    EXPECT_FALSE(load.svg);
    EXPECT_TRUE(load.error.starts_with("broken.svg: ")) << load.error;
    EXPECT_GT(load.error.size(), std::string_view("broken.svg: ").size());
  }

  const std::filesystem::path missing = std::filesystem::temp_directory_path() / "fh_no_such_art.svg";
  const SvgLoad absent = SvgImage::FromFile(missing);
  EXPECT_FALSE(absent.svg);
  EXPECT_TRUE(absent.error.starts_with(missing.string() + ": ")) << absent.error;

  const SvgLoad good = SvgImage::FromText(kHalves, "halves.svg");
  ASSERT_TRUE(good.svg);
  for (const auto& [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
    const SvgRender r = good.svg->Render(w, h);
    EXPECT_TRUE(r.image.empty());
    EXPECT_TRUE(r.error.starts_with("halves.svg: ")) << r.error;
  }
}

TEST(SvgRaster, LoadsFromAFile) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "fh_svg_raster_test.svg";
  std::ofstream(file) << kHalves;
  const SvgLoad load = SvgImage::FromFile(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(load.svg) << load.error;
  EXPECT_EQ(load.svg->Name(), file.string());
  EXPECT_EQ(load.svg->Render(32, 16).image.width, 32);
}

}  // namespace
}  // namespace fh::platform
