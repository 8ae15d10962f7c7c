// Every title ribbon of the game: its title sits on the band between the two stitch lines, and a panel's
// ribbon stands inside the 1280 x 720 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/ui/ui_templates.hpp"
#include "ui_fixture.hpp"

namespace fh::game {
namespace {

// The ribbon art is 480 x 128; its stitch lines run 27 units below its top and 46 above its bottom, inside
// the nine-slice borders (112 left and right, 48 top, 64 bottom), so they keep that distance at any size.
constexpr float kStitchTop = 27.0f;
constexpr float kStitchBottom = 46.0f;
constexpr float kTail = 68.0f;
constexpr float kBordersAcross = 224.0f;
constexpr float kBordersUp = 112.0f;
constexpr float kHalfScreenX = 640.0f;
constexpr float kHalfScreenY = 360.0f;

struct Box {
  float left, bottom, right, top;
};

Box WorldBox(const engine::Node& n) {
  const engine::Rect r = n.LocalBox();
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (engine::Vec2 c : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y + r.h}}) {
    const engine::Vec2 w = n.LocalToWorld(c);
    b = {std::min(b.left, w.x), std::min(b.bottom, w.y), std::max(b.right, w.x), std::max(b.top, w.y)};
  }
  return b;
}

void Walk(engine::Node& n, std::vector<engine::Sprite*>& ribbons) {
  if (auto* s = dynamic_cast<engine::Sprite*>(&n); s && s->Art().find("title_ribbon") != std::string::npos)
    ribbons.push_back(s);
  for (const auto& c : n.Children()) Walk(*c, ribbons);
}

bool Shown(const engine::Node& n) {
  for (const engine::Node* p = &n; p; p = p->Parent())
    if (!p->ActiveSelf()) return false;
  return true;
}

class Ribbons : public UiFixture {};

TEST_F(Ribbons, TitlesKeepBetweenTheStitchesAndPanelsKeepTheirRibbonOnScreen) {
  int checked = 0;
  for (const std::string& name : UiTemplates().List()) {
    if (name.rfind("pieces/", 0) == 0) continue;
    std::unique_ptr<engine::Node> root = UiTemplates().Build(name);
    std::vector<engine::Sprite*> ribbons;
    Walk(*root, ribbons);
    for (engine::Sprite* ribbon : ribbons) {
      if (!Shown(*ribbon)) continue;
      const engine::Rect r = ribbon->LocalBox();
      const float k = ribbon->sliceScale * std::min({1.0f, r.w / (kBordersAcross * ribbon->sliceScale),
                                                     r.h / (kBordersUp * ribbon->sliceScale)});
      const float stitchTop = r.y + r.h - kStitchTop * k, stitchBottom = r.y + kStitchBottom * k;
      // The titles: the ribbon's own labels, and labels beside it whose centre lies on it.
      std::vector<std::pair<engine::Label*, engine::Vec2>> titles;
      for (const auto& child : ribbon->Children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) titles.emplace_back(label, engine::Vec2{});
      if (engine::Node* parent = ribbon->Parent())
        for (const auto& child : parent->Children())
          if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            if (engine::Rect{r.x, r.y, r.w, r.h}.Contains(label->position - ribbon->position))
              titles.emplace_back(label, engine::Vec2{} - ribbon->position);
      for (auto [label, shift] : titles) {
        ++checked;
        // The label's box in the ribbon's own units.
        const engine::Rect l = label->LocalBox();
        const engine::Vec2 lo = label->position + shift + engine::Vec2{l.x, l.y};
        EXPECT_LE(lo.y + l.h, stitchTop) << name << " " << label->Path() << " crosses the upper stitch";
        EXPECT_GE(lo.y, stitchBottom) << name << " " << label->Path() << " crosses the lower stitch";
        EXPECT_GE(lo.x, r.x + kTail * k) << name << " " << label->Path() << " runs onto the left tail";
        EXPECT_LE(lo.x + l.w, r.x + r.w - kTail * k) << name << " " << label->Path() << " runs onto the right tail";
      }
      if (name.rfind("LoadItems/", 0) != 0) continue;
      const Box b = WorldBox(*ribbon);
      EXPECT_TRUE(b.left >= -kHalfScreenX && b.right <= kHalfScreenX && b.bottom >= -kHalfScreenY &&
                  b.top <= kHalfScreenY)
          << name << " " << ribbon->Path() << " reaches " << b.left << " " << b.bottom << " " << b.right << " "
          << b.top;
    }
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace fh::game
