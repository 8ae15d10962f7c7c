// Still backdrops lying one on the next are drawn as one picture that shows what they show drawn one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "game/ui/backdrop.hpp"
#include "platform/window.hpp"

namespace fh::game {
namespace {

int WorstStep(const platform::Image& a, const platform::Image& b) {
  int worst = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    for (const int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFFu) -
                                       static_cast<int>((b.pixels[i] >> shift) & 0xFFu)));
  return worst;
}

TEST(BackdropLayers, StillLayersAreOnePictureOfWhatTheyShowOneByOne) {
  // A wide and a square window: the covering reaches past the sides, then past the top and bottom.
  for (const auto& [width, height] : {std::pair{600, 270}, std::pair{512, 384}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    const auto window = platform::Window::Offscreen(width, height);
    ASSERT_TRUE(window);
    platform::Renderer& renderer = window->GetRenderer();
    engine::World world;
    engine::TextureCache textures(&renderer);
    engine::Stage stage(world, textures);
    stage.SetPixelSize(width, height);
    world.SceneRoot().AddChild<Backdrop>("Sky", "backdrop_sky");
    world.SceneRoot().AddChild<engine::Node>("Between");  // the clouds' place: the sky stays apart
    std::vector<Backdrop*> land;
    for (const char* art : {"backdrop_hills", "backdrop_valley", "art/cards/board_table.svg"})
      land.push_back(&world.SceneRoot().AddChild<Backdrop>(art, art));
    world.Step(1.0f / 60);

    stage.Draw(renderer);
    const platform::Image joined = renderer.ReadPixels();
    EXPECT_EQ(textures.Size(), 2u);  // the sky, and the land in one
    EXPECT_LE(textures.Bytes(), 2u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);

    // Something of its own over each land layer keeps the layers apart: the same screen, from four pictures.
    std::vector<engine::Node*> marks;
    for (Backdrop* layer : land) marks.push_back(&layer->AddChild<engine::Node>("Mark"));
    textures.Clear();
    stage.Draw(renderer);
    EXPECT_EQ(textures.Size(), 4u);
    // See-through edges over the sky are rounded to whole steps once for the three instead of once each.
    EXPECT_LE(WorstStep(joined, renderer.ReadPixels()), 6);

    // A moving layer is drawn whole and apart from the others, which still join.
    for (engine::Node* mark : marks) mark->SetActive(false);
    world.Step(1.0f / 60);
    land[1]->position.x = 40;
    textures.Clear();
    stage.Draw(renderer);
    EXPECT_EQ(textures.Size(), 4u);
  }
}

}  // namespace
}  // namespace fh::game
