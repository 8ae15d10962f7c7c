#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "platform/later_writes.hpp"

namespace fh::engine {
namespace {

constexpr const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

TEST(ArtCache, KeepsDrawingsAndDrawsAgainWhenTheKeptOneIsDamaged) {
  const auto root = std::filesystem::temp_directory_path() / ("fh_art_cache_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "art");
  std::filesystem::create_directories(root / "cache");
  std::ofstream(root / "art" / "dot.svg") << kDot;
  const std::string cache = (root / "cache").string();

  ArtLibrary first(Assets({root}), cache, 0.0);
  const platform::Image drawn = first.Raster("dot", 40, 20);
  ASSERT_EQ(drawn.width, 40);
  platform::FinishLaterWrites();  // the drawing is kept off the frame
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);
  const auto kept = std::filesystem::directory_iterator(cache)->path();

  // A second library (a later start) reads the kept drawing: the same pixels.
  ArtLibrary second(Assets({root}), cache, 0.0);
  EXPECT_EQ(second.Raster("dot", 40, 20).pixels, drawn.pixels);

  // A damaged file is drawn afresh, never shown; another size is another file.
  std::ofstream(kept, std::ios::trunc) << "not a picture";
  ArtLibrary third(Assets({root}), cache, 0.0);
  EXPECT_EQ(third.Raster("dot", 40, 20).pixels, drawn.pixels);
  EXPECT_EQ(third.Raster("dot", 80, 40).width, 80);
  platform::FinishLaterWrites();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 2);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace fh::engine
