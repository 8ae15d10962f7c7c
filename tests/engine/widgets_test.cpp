#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/draw_list.hpp"
#include "engine/input_field.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/toggle.hpp"
#include "engine/world.hpp"

namespace fh::engine {
namespace {

// Takes textures and draws nothing, so art is rasterised and drawing can be inspected without a window.
struct NullRenderer : platform::Renderer {
  std::uint64_t Upload(const platform::Image&) override { return ++uploads; }
  void Release(std::uint64_t) override {}
  void Begin(float, float, float) override {}
  void DrawQuad(std::uint64_t, const platform::Vertex (&)[4], std::optional<platform::PixelRect>) override {}
  void End() override {}
  platform::Image ReadPixels() override { return {}; }
  int Width() const override { return 1280; }
  int Height() const override { return 720; }
  std::uint64_t uploads = 0;
};

struct Widgets : ::testing::Test {
  World world;
  NullRenderer renderer;
  TextureCache textures{&renderer};
  Stage stage{world, textures};

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  void Tap(Vec2 p) {
    stage.PointerDown(p);
    stage.PointerUp(p);
  }
  std::vector<DrawCommand> DrawOf(const Node& n, float ppu = 1.0f) {
    DrawList list(textures, ppu);
    list.BeginNode(n.WorldTransform(), 1.0f, {}, 0);
    n.Draw(list);
    return list.Commands();
  }
};

TEST_F(Widgets, ButtonClicksOnReleaseInsideOnlyAndSquashesWhilePressed) {
  auto& b = world.SceneRoot().AddChild<Button>("Play", "art/button_main.svg");
  b.size = {200, 80};
  b.clickSound = "button_taped";
  int clicks = 0;
  b.onClick.Add([&] { ++clicks; });
  std::vector<std::string> sounds;
  Button::SoundHook() = [&](const std::string& s) { sounds.push_back(s); };

  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"button_taped"});

  // Pressed: squashed and in the pressed state; dragged off and released outside: no click.
  stage.PointerDown({10, 0});
  Frames(10);
  EXPECT_TRUE(b.IsPressed());
  EXPECT_LT(b.scale.x, 0.95f);
  stage.PointerMove({400, 0});
  stage.PointerUp({400, 0});
  EXPECT_EQ(clicks, 1);
  Frames(30);
  EXPECT_EQ(b.scale, (Vec2{1, 1}));  // back to its rest scale exactly

  // Off and back on before the release still clicks.
  stage.PointerDown({0, 0});
  stage.PointerMove({400, 0});
  stage.PointerMove({0, 0});
  stage.PointerUp({0, 0});
  EXPECT_EQ(clicks, 2);

  // A press taken by another node is cancelled.
  auto& other = world.SceneRoot().AddChild<Node>("Other");
  stage.PointerDown({0, 0});
  stage.Capture(other);
  EXPECT_FALSE(b.IsPressed());
  stage.PointerUp({0, 0});
  EXPECT_EQ(clicks, 2);

  // Disabled takes no click; locked gives the locked click and shows its badge.
  b.SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  b.SetEnabled(true);
  int lockedClicks = 0;
  b.onLockedClick.Add([&] { ++lockedClicks; });
  b.SetLocked(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(lockedClicks, 1);
  ASSERT_NE(b.Find("LockBadge"), nullptr);
  EXPECT_TRUE(b.Find("LockBadge")->ActiveSelf());
  b.SetLocked(false);
  EXPECT_FALSE(b.Find("LockBadge")->ActiveSelf());

  // A single listener may be assigned; it replaces the others.
  int replaced = 0;
  b.onClick = [&] { ++replaced; };
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(replaced, 1);
  b.SetLabel("Play");
  b.SetLabel("Again");
  ASSERT_NE(b.FindAs<Label>("Label"), nullptr);
  EXPECT_EQ(b.FindAs<Label>("Label")->Text(), "Again");
  EXPECT_EQ(b.Children().size(), 2u);  // the badge and one label
  Button::SoundHook() = nullptr;
}

TEST_F(Widgets, SmallButtonsHaveAtLeastTheMinimumHitBox) {
  auto& b = world.SceneRoot().AddChild<Button>("Plus", "art/plus_badge.svg");
  b.size = {30, 30};
  EXPECT_TRUE(b.HitTest({31, 31}));  // outside the art, inside 64 x 64
  EXPECT_FALSE(b.HitTest({33, 0}));
  b.size = {200, 30};
  EXPECT_TRUE(b.HitTest({99, -31}));
}

TEST_F(Widgets, ToggleFlipsAndRaisesItsChange) {
  auto& t = world.SceneRoot().AddChild<Toggle>("Music", "art/toggle_off.svg", "art/toggle_on.svg");
  t.size = {144, 80};
  std::vector<bool> changes;
  t.onChanged.Add([&](bool on) { changes.push_back(on); });
  t.SetOn(true);  // set from code: silent
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(t.On());
}

TEST_F(Widgets, ScrollAreaTakesOverAPressThatTravelsAndSpringsBack) {
  auto& area = world.SceneRoot().AddChild<ScrollArea>("List", ScrollAxis::Vertical);
  area.size = {400, 300};
  auto& b = area.Content().AddChild<Button>("Level1", "art/button_main.svg");
  b.size = {300, 80};
  b.position = {0, 100};
  area.contentLength = 900;  // 600 to scroll
  int clicks = 0, begins = 0, ends = 0;
  b.onClick.Add([&] { ++clicks; });
  area.onDragBegin.Add([&] { ++begins; });
  area.onDragEnd.Add([&] { ++ends; });

  // A small wobble stays a tap on the button.
  stage.PointerDown({0, 100});
  stage.PointerMove({0, 104});
  EXPECT_EQ(stage.Pressed(), &b);
  stage.PointerUp({0, 104});
  EXPECT_EQ(clicks, 1);

  // Past the threshold the area takes the press, and the content follows the finger from there on.
  stage.PointerDown({0, 100});
  stage.PointerMove({0, 120});
  EXPECT_EQ(stage.Pressed(), &area);
  EXPECT_FALSE(b.IsPressed());
  EXPECT_EQ(begins, 1);
  for (int y = 130; y <= 220; y += 10) {
    stage.PointerMove({0, static_cast<float>(y)});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(area.Offset(), 100.0f);
  EXPECT_FLOAT_EQ(b.LocalToWorld({0, 0}).y, 200.0f);
  stage.PointerUp({0, 220});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(area.Velocity(), 0.0f);
  Frames(120);  // the flick glides on, then stops
  EXPECT_GT(area.Offset(), 110.0f);
  EXPECT_LE(area.Offset(), 600.0f);
  EXPECT_EQ(area.Velocity(), 0.0f);

  // Pulled past the start, it follows at half the travel and springs back when let go.
  area.SetOffset(0);
  stage.PointerDown({150, 0});
  stage.PointerMove({150, -100});
  EXPECT_FLOAT_EQ(area.Offset(), -50.0f);
  stage.PointerUp({150, -100});
  Frames(120);
  EXPECT_FLOAT_EQ(area.Offset(), 0.0f);

  // Its children are clipped to its box: a button scrolled out of view is not hit.
  area.SetOffset(400);
  EXPECT_EQ(stage.HitTest({0, 500}), nullptr);
  area.ScrollTo(200, 0.3f);
  Frames(30);
  EXPECT_FLOAT_EQ(area.Offset(), 200.0f);
}

TEST_F(Widgets, HorizontalScrollAreaMeasuresItsContentAndMovesWithTheFinger) {
  auto& area = world.SceneRoot().AddChild<ScrollArea>("Strip", ScrollAxis::Horizontal);
  area.size = {400, 100};
  for (int i = 0; i < 5; ++i) {
    auto& icon = area.Content().AddChild<Sprite>("Icon", "art/icon_coin.svg");
    icon.size = {100, 100};
    icon.position = {-150.0f + 120.0f * static_cast<float>(i), 0};  // the last one ends at 380
  }
  EXPECT_FLOAT_EQ(area.MaxOffset(), 180.0f);
  stage.PointerDown({100, 0});
  stage.PointerMove({90, 0});
  stage.PointerMove({0, 0});
  EXPECT_FLOAT_EQ(area.Offset(), 100.0f);  // a drag to the left shows what lies to the right
  EXPECT_FLOAT_EQ(area.Content().position.x, -100.0f);
  stage.PointerUp({0, 0});

  // A vertical list inside it keeps vertical drags and hands sideways ones out to the strip.
  auto& list = area.Content().AddChild<ScrollArea>("List", ScrollAxis::Vertical);
  list.size = {100, 100};
  list.position = {100, 0};  // shown at 0 while the strip is at 100
  list.contentLength = 400;
  stage.PointerDown({0, 0});
  ASSERT_EQ(stage.Pressed(), &list);
  stage.PointerMove({0, 30});
  EXPECT_EQ(stage.Pressed(), &list);
  stage.PointerUp({0, 30});
  stage.PointerDown({0, 0});
  stage.PointerMove({30, 2});
  EXPECT_EQ(stage.Pressed(), &area);
  stage.PointerMove({60, 2});
  EXPECT_FLOAT_EQ(area.Offset(), 70.0f);
  stage.PointerUp({60, 2});
}

TEST_F(Widgets, InputFieldTakesFocusAndTypedTextUpToItsLimit) {
  auto& field = world.SceneRoot().AddChild<InputField>("Name");
  field.size = {400, 80};
  field.maxLength = 5;
  field.placeholder = "Your name";
  std::vector<bool> wanted;
  stage.onTextInputWanted = [&](bool w) { wanted.push_back(w); };
  std::string submitted;
  field.onSubmit.Add([&](const std::string& s) { submitted = s; });
  Frames(1);
  EXPECT_EQ(field.TextLabel().Text(), "Your name");

  stage.TypeText("lost");  // nothing has the focus yet
  EXPECT_EQ(field.Text(), "");
  Tap({0, 0});
  EXPECT_TRUE(field.Focused());
  stage.TypeText("Zo\xC3\xAB");  // three characters, four bytes
  stage.TypeText("\tlander");    // control characters are dropped, the rest is cut at the limit
  EXPECT_EQ(field.Text(),
            "Zo\xC3\xAB"
            "la");
  stage.PressTextKey(TextKey::Backspace);
  stage.TypeText("\b\b");         // as the window passes keys on
  EXPECT_EQ(field.Text(), "Zo");  // a whole character at a time
  stage.TypeText("\n");
  EXPECT_EQ(submitted, "Zo");
  EXPECT_FALSE(field.Focused());

  Tap({0, 0});
  Tap({600, 300});  // a press elsewhere lets the focus go
  EXPECT_FALSE(field.Focused());
  EXPECT_EQ(wanted, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Widgets, LabelReportsWhetherItFitsAndMissingGlyphs) {
  Label label("Title", "<color=#ffc23d>Play</color>");
  EXPECT_EQ(label.VisibleText(), "Play");
  label.style.size = 40;
  label.size = {300, 60};
  EXPECT_TRUE(label.Fits());
  EXPECT_FALSE(label.MissingGlyph());
  EXPECT_EQ(label.Metrics().appliedSize, 40.0f);

  // Too long for one line: it wraps and shrinks, but never below the minimum text size.
  label.SetText("Save your progress and go on to the next level");
  EXPECT_TRUE(label.Metrics().appliedSize < 40.0f);
  EXPECT_GE(label.Metrics().appliedSize, kMinTextSize);
  label.size = {120, 30};
  EXPECT_FALSE(label.Fits());
  EXPECT_GE(label.Metrics().appliedSize, kMinTextSize);

  label.size = {300, 60};
  label.SetText("Gems \xEE\x80\x80");  // a private-use character has no glyph
  EXPECT_TRUE(label.MissingGlyph());
}

struct SliceCase {
  Vec2 size;
  float sliceScale;
  FillMethod fill;
  float amount;
  std::vector<float> xs, ys;  // the grid lines of the nine pieces, left to right and bottom to top
};

TEST_F(Widgets, NineSliceKeepsBordersAtTheirSizeAndFillsFromTheLeft) {
  // Art of 320 x 112 with borders left 56, top 40, right 56, bottom 56.
  const float k = 80.0f / 112.0f;  // an 80-wide box scales every corner down alike
  const SliceCase cases[] = {
      {{600, 200}, 1.0f, FillMethod::Full, 1, {-300, -244, 244, 300}, {-100, -44, 60, 100}},
      {{600, 200}, 0.5f, FillMethod::Full, 1, {-300, -272, 272, 300}, {-100, -72, 80, 100}},
      {{80, 200}, 1.0f, FillMethod::Full, 1, {-40, 0, 40}, {-100, -100 + 56 * k, 100 - 40 * k, 100}},
      {{600, 200}, 1.0f, FillMethod::Horizontal, 0.5f, {-300, -244, -56, 0}, {-100, -44, 60, 100}},
  };
  for (const SliceCase& c : cases) {
    Sprite s("Bar", "art/button_main.svg");
    s.customSlices = SliceInsets{56, 40, 56, 56};
    s.size = c.size;
    s.sliceScale = c.sliceScale;
    s.fillMethod = c.fill;
    s.fillAmount = c.amount;
    const auto cmds = DrawOf(s);
    std::vector<float> xs, ys;
    auto note = [](std::vector<float>& v, float f) {
      if (std::none_of(v.begin(), v.end(), [&](float x) { return std::abs(x - f) < 1e-3f; })) v.push_back(f);
    };
    for (const DrawCommand& cmd : cmds)
      for (const Vec2& p : cmd.corners) {
        note(xs, p.x);
        note(ys, p.y);
      }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(xs.size(), c.xs.size()) << "width " << c.size.x;
    ASSERT_EQ(ys.size(), c.ys.size()) << "width " << c.size.x;
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3f) << "width " << c.size.x;
    for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], c.ys[i], 1e-3f) << "width " << c.size.x;
    EXPECT_EQ(cmds.size(), c.xs.size() == 4 ? 9u : 6u);
  }
  // The corner piece shows the art's corner: 56 of its 320 units across.
  Sprite s("Bar", "art/button_main.svg");
  s.customSlices = SliceInsets{56, 40, 56, 56};
  s.size = {600, 200};
  const auto cmds = DrawOf(s, 2.0f);
  EXPECT_FLOAT_EQ(cmds[0].uv[1].x, 56.0f / 320.0f);
}

TEST_F(Widgets, SpritesRasteriseOncePerSizeStepAndFillRadially) {
  Sprite coin("Coin", "art/icon_coin.svg");
  coin.size = {100, 100};
  (void)DrawOf(coin);
  coin.scale = {1.03f, 1.03f};  // a small change of scale reuses the raster
  (void)DrawOf(coin);
  EXPECT_EQ(textures.Size(), 1u);
  coin.scale = {2, 2};
  (void)DrawOf(coin);
  EXPECT_EQ(textures.Size(), 2u);
  EXPECT_EQ(Sprite::RoundUpPixels(100), 104);
  EXPECT_EQ(Sprite::RoundUpPixels(12.2f), 13);

  // A large picture at rest is drawn at exactly the pixels it covers; while its scale moves, in the steps.
  Sprite page("Page", "art/icon_coin.svg");
  page.size = {1210, 1100};
  auto at = [&] {
    const auto cmds = DrawOf(page);
    return cmds.empty() || !cmds[0].texture ? Vec2{}
                                            : Vec2{float(cmds[0].texture->width), float(cmds[0].texture->height)};
  };
  EXPECT_EQ(at().x, 1210.0f);
  EXPECT_EQ(at().y, 1100.0f);
  page.scale = {1.02f, 1.02f};
  EXPECT_EQ(at().x, static_cast<float>(Sprite::RoundUpPixels(1210 * 1.02f)));

  // A radial fill is a fan of triangles from the centre, clockwise from twelve o'clock.
  coin.scale = {1, 1};
  coin.fillMethod = FillMethod::Radial;
  coin.fillAmount = 0.25f;
  auto cmds = DrawOf(coin);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_NEAR(cmds[0].corners[1].x, 0, 1e-4);  // from the top middle
  EXPECT_NEAR(cmds[0].corners[1].y, 50, 1e-4);
  EXPECT_NEAR(cmds[1].corners[2].x, 50, 1e-4);  // to the right middle
  EXPECT_NEAR(cmds[1].corners[2].y, 0, 1e-4);
  coin.fillAmount = 1.0f;
  EXPECT_EQ(DrawOf(coin).size(), 8u);
  coin.fillAmount = 0.0f;
  EXPECT_TRUE(DrawOf(coin).empty());
}

}  // namespace
}  // namespace fh::engine
