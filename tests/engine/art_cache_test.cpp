#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "platform/later_writes.hpp"

namespace fh::engine {
namespace {

constexpr const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";

// A new asset folder with art/dot.svg and an empty cache folder beside it.
std::filesystem::path DotFolder(const std::string& name) {
  const auto root = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "art");
  std::filesystem::create_directories(root / "cache");
  std::ofstream(root / "art" / "dot.svg") << kDot;
  return root;
}

TEST(ArtCache, KeepsDrawingsAndDrawsAgainWhenTheKeptOneIsDamaged) {
  const auto root = DotFolder("fh_art_cache");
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

// A start's first frame keeps every drawing it makes, however quick, and the next start's first frame finds the
// ones it read back already read, by the worker, while the game booted. A first frame that is not drawn (the
// driver's) leaves the list as it was.
TEST(ArtCache, FirstFrameFindsItsDrawingsReadAhead) {
  const auto root = DotFolder("fh_art_ahead");
  const std::string cache = (root / "cache").string();
  constexpr double kNeverSlow = 1e9;
  auto start = [&](bool drawn, const std::function<void(ArtLibrary&)>& frame) {
    ArtLibrary art(Assets({root}), cache, kNeverSlow);
    art.ReadAheadFirstFrame();
    platform::FinishLaterWork();
    frame(art);
    art.FirstFrameOver(drawn);
    platform::FinishLaterWrites();
  };

  platform::Image drawn;
  start(true, [&](ArtLibrary& art) { drawn = art.Raster("dot", 40, 20); });
  std::vector<std::filesystem::path> drawings;
  for (const auto& e : std::filesystem::directory_iterator(cache))
    if (e.path().extension() == ".png") drawings.push_back(e.path());
  ASSERT_EQ(drawings.size(), 1u);  // kept, though quick
  const auto kept = drawings.front();
  start(true, [&](ArtLibrary& art) { EXPECT_EQ(art.Raster("dot", 40, 20).pixels, drawn.pixels); });
  std::ifstream list(std::filesystem::path(cache) / "first-frame.txt");
  std::string listed;
  std::getline(list, listed);
  EXPECT_EQ(listed, kept.filename().string());

  // Read ahead before the frame asks: the file damaged meanwhile is not read again.
  start(false, [&](ArtLibrary& art) {
    std::ofstream(kept, std::ios::trunc) << "not a picture";
    EXPECT_EQ(art.Raster("dot", 40, 20).pixels, drawn.pixels);
  });
  std::ifstream again(std::filesystem::path(cache) / "first-frame.txt");
  std::getline(again, listed);
  EXPECT_EQ(listed, kept.filename().string());
  std::filesystem::remove_all(root);
}

// Once the first frame is over, the worker reads every picture's size, so building a screen parses none; a
// picture that does not parse is still told by the library itself.
TEST(ArtCache, SizesAreReadOnTheWorkerAfterTheFirstFrame) {
  const auto root = DotFolder("fh_art_sizes");
  std::filesystem::create_directories(root / "art" / "deep");
  std::filesystem::rename(root / "art" / "dot.svg", root / "art" / "deep" / "dot.svg");
  std::ofstream(root / "art" / "broken.svg") << "not a picture";
  const std::string cache = (root / "cache").string();
  ArtLibrary art(Assets({root}), cache);
  art.FirstFrameOver(true);
  platform::FinishLaterWork();
  const auto size = art.Size("art/deep/dot.svg");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 40);
  EXPECT_EQ(size->height, 20);
  EXPECT_EQ(art.DocumentBytes(), 0u);
  EXPECT_FALSE(art.Size("broken"));
  EXPECT_FALSE(art.Error().empty());
  platform::FinishLaterWrites();

  // The next start knows the sizes before its first frame, while the art is unchanged.
  ArtLibrary next(Assets({root}), cache);
  EXPECT_EQ(next.Size("art/deep/dot.svg")->width, 40);
  EXPECT_EQ(next.DocumentBytes(), 0u);
  std::ofstream(root / "art" / "deep" / "dot.svg", std::ios::trunc)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="10"/>)";
  ArtLibrary changed(Assets({root}), cache);
  EXPECT_EQ(changed.Size("art/deep/dot.svg")->width, 30);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace fh::engine
