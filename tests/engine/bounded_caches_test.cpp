#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "engine/label.hpp"
#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"

namespace fh::engine {
namespace {

// Notes which textures are alive, so a test sees what the cache let go.
struct LiveRenderer : platform::Renderer {
  std::uint64_t Upload(const platform::Image&) override {
    live.insert(++next);
    mostLive = std::max(mostLive, live.size());
    return next;
  }
  void Release(std::uint64_t id) override { live.erase(id); }
  void Begin(float, float, float) override {}
  void DrawQuad(std::uint64_t, const platform::Vertex (&)[4], std::optional<platform::PixelRect>) override {}
  void End() override {}
  platform::Image ReadPixels() override { return {}; }
  int Width() const override { return 64; }
  int Height() const override { return 64; }
  std::uint64_t next = 0;
  std::set<std::uint64_t> live;
  std::size_t mostLive = 0;  // the most textures alive at once
};

platform::Image Square(int side) {
  return {side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), 0xFFFFFFFFu)};
}

TEST(BoundedCaches, TexturesPastTheBudgetGoLeastRecentFirstButNeverOnesOfThisFrame) {
  LiveRenderer renderer;
  constexpr std::size_t kSquare = 32 * 32 * 4;
  TextureCache cache(&renderer, 3 * kSquare);
  double now = 0;
  auto endFrame = [&] { cache.EndFrame(now += 1.0 / 60.0); };
  int made = 0;
  auto get = [&](const std::string& key) {
    return cache.Get(key, [&] {
      ++made;
      return Square(32);
    });
  };
  for (const char* key : {"a", "b", "c"}) get(key);
  endFrame();
  EXPECT_EQ(cache.Bytes(), 3 * kSquare);

  // "a" is drawn again; "d" pushes the cache past its budget and the least recently drawn, "b", goes.
  get("a");
  get("d");
  endFrame();
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Bytes(), 3 * kSquare);
  EXPECT_EQ(renderer.live.size(), 3u);
  made = 0;
  get("a");
  get("c");
  get("d");
  EXPECT_EQ(made, 0);
  get("b");
  EXPECT_EQ(made, 1);  // made again when wanted again
  endFrame();

  // A frame that draws more than the budget keeps all it drew: what is on the screen stays.
  for (const char* key : {"e", "f", "g", "h", "i"}) get(key);
  endFrame();
  EXPECT_EQ(cache.Size(), 5u);
  EXPECT_EQ(renderer.live.size(), 5u);

  // The next frame's new texture makes room before it is uploaded, so the old screen's textures and the new
  // one's are never all alive at once.
  renderer.mostLive = 0;
  get("j");
  EXPECT_EQ(renderer.mostLive, 3u);
  endFrame();
  EXPECT_EQ(cache.Bytes(), 3 * kSquare);
  cache.Clear();
  EXPECT_TRUE(renderer.live.empty());
  EXPECT_EQ(cache.Bytes(), 0u);
}

// A game that draws seldom (a hidden window, the benchmark's memory game) lets go of a screen left as one that
// draws sixty frames a second: by the time it was not drawn, not by the frames drawn since.
TEST(BoundedCaches, TexturesNotDrawnForTheirIdleTimeGoHoweverFewFramesWereDrawn) {
  LiveRenderer renderer;
  TextureCache cache(&renderer);
  auto get = [&](const std::string& key) { return cache.Get(key, [] { return Square(8); }); };
  get("map");
  get("both");
  cache.EndFrame(0.0);
  struct Step {
    double at;         // the time of a frame that draws "board" and "both"
    std::size_t kept;  // textures kept after it
  };
  for (const Step step : {Step{4.0, 3}, Step{9.5, 3}, Step{10.5, 2}, Step{30.0, 2}}) {
    SCOPED_TRACE(step.at);
    get("board");
    get("both");
    cache.EndFrame(step.at);
    EXPECT_EQ(cache.Size(), step.kept);
    EXPECT_EQ(renderer.live.size(), step.kept);
  }
  // Many frames in a short time keep what they did not draw.
  get("map");
  for (int frame = 1; frame <= 1200; ++frame) {
    get("board");
    cache.EndFrame(30.0 + frame / 200.0);
  }
  EXPECT_EQ(cache.Size(), 3u);
  cache.EndFrame(30.0 + 1200 / 200.0 + TextureCache::kIdleSeconds);
  EXPECT_EQ(cache.Size(), 0u);
}

// A change of screen lets the screen left go at the first frame drawn after it; a text gone from a screen that
// stays is kept for its idle time, to be shown again at once.
TEST(BoundedCaches, AScreenLeftGoesAtTheFirstFrameOfTheNextWhileAScreenThatStaysKeepsWhatItDrew) {
  World world;
  LiveRenderer renderer;
  TextureCache cache(&renderer);
  Stage stage(world, cache);
  stage.SetPixelSize(64, 64);
  auto text = [&](const char* words) -> Label& {
    auto& label = world.SceneRoot().AddChild<Label>(words, words);
    label.size = {20, 10};
    return label;
  };
  auto frame = [&] {
    world.Step(1.0f / 60);
    stage.Draw(renderer);
  };
  text("Map");
  Label& score = text("Score");
  frame();
  EXPECT_EQ(cache.Size(), 2u);

  score.Destroy();
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(cache.Size(), 2u);  // "Score" is kept while the map stays

  world.ReplaceScene("board");
  text("Board");
  frame();
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(renderer.live.size(), 1u);
  frame();
  EXPECT_EQ(cache.Size(), 1u);
}

// A folder of art, each picture a green square of its own width; removed at the end.
struct ArtFolder {
  ArtFolder() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "art");
    for (const auto& [name, width] : {std::pair{"one", 10}, {"two", 20}, {"three", 30}})
      std::ofstream(root / "art" / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << width
          << R"(" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)";
  }
  ~ArtFolder() { std::filesystem::remove_all(root); }
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fh_bounded_art_" + std::to_string(::getpid()));
};

TEST(BoundedCaches, ParsedArtIsKeptUpToItsBudgetWhileSizesStay) {
  const ArtFolder folder;
  const auto& root = folder.root;
  const auto docBytes = std::filesystem::file_size(root / "art" / "one.svg");

  ArtLibrary library(Assets({root}), {}, 8.0, 2 * docBytes + 2);
  ASSERT_TRUE(library.Find("one"));
  ASSERT_TRUE(library.Find("two"));
  EXPECT_LE(library.DocumentBytes(), 2 * docBytes + 2);
  ASSERT_TRUE(library.Find("three"));  // "one" makes room
  EXPECT_LE(library.DocumentBytes(), 2 * docBytes + 2);

  // Sizes are kept whatever was let go, and art let go is parsed again to draw it.
  struct Case {
    const char* art;
    float width;
  };
  for (const Case c : {Case{"one", 10}, Case{"two", 20}, Case{"three", 30}}) {
    SCOPED_TRACE(c.art);
    const auto size = library.Size(c.art);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.width);
    EXPECT_EQ(library.Raster(c.art, static_cast<int>(c.width), 10).width, static_cast<int>(c.width));
    EXPECT_LE(library.DocumentBytes(), 2 * docBytes + 2);
  }
  EXPECT_FALSE(library.Size("missing"));
}

// The documents of a screen left go with its textures: by the time they were not used, with sizes kept.
TEST(BoundedCaches, ParsedArtNotUsedForItsIdleTimeGoes) {
  const ArtFolder folder;
  ArtLibrary library(Assets({folder.root}));
  ASSERT_TRUE(library.Find("one"));
  ASSERT_TRUE(library.Find("two"));
  library.EndFrame(0.0);
  const std::size_t both = library.DocumentBytes();
  for (const double at : {3.0, 6.0, 9.0}) {  // "two" is used in a few frames, "one" in none
    ASSERT_TRUE(library.Find("two"));
    library.EndFrame(at);
  }
  EXPECT_EQ(library.DocumentBytes(), both);
  library.EndFrame(ArtLibrary::kIdleSeconds);
  EXPECT_LT(library.DocumentBytes(), both);
  EXPECT_GT(library.DocumentBytes(), 0u);
  library.EndFrame(9.0 + ArtLibrary::kIdleSeconds);
  EXPECT_EQ(library.DocumentBytes(), 0u);
  ASSERT_TRUE(library.Size("one"));
  EXPECT_EQ(library.Size("one")->width, 10.0f);
  EXPECT_EQ(library.DocumentBytes(), 0u);  // a size asked again parses nothing
  EXPECT_EQ(library.Raster("two", 20, 10).width, 20);
}

}  // namespace
}  // namespace fh::engine
