#include "platform/svg_raster.hpp"

#include <gtest/gtest.h>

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
