/*
 * Steps the world by hand and checks how bottom views are swapped behind the curtain, how the
 * pager picks and stores its page, and how small display pieces draw and move. The view and pager
 * tests run on the full UI fixture, while the tests of single effects need only a bare world. Many
 * checks fall in the middle of an animation, so the seconds run between them are part of what is
 * tested. The closing tests build real templates and so depend on the repository's assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scroll_area.hpp"
#include "game/ui/display_effects.hpp"
#include "game/ui/scroll_page.hpp"
#include "game/ui/ui_templates.hpp"
#include "ui_fixture.hpp"

namespace fh::game {
namespace {

using V = BottomViewType;

class Views : public UiFixture {};

TEST_F(Views, SwitchesGoBehindTheCurtainInItsEventOrderAndRememberTheMap) {
  // The first view is there at once and the curtain only has to open, whereas ChangeView closes it
  // first.
  views->InitView(V::ViewMapFarm);
  EXPECT_EQ(views->currentType, V::ViewMapFarm);
  EXPECT_TRUE(views->Switching());  // uncovering
  Run(0.6f);
  EXPECT_FALSE(views->Switching());
  EXPECT_FALSE(store.HasKey("map_view_type"));  // the first view is written nowhere

  views->ChangeView(V::ViewMap);
  Run(0.2f);
  EXPECT_EQ(views->currentType, V::ViewMapFarm);  // covered, not yet swapped
  EXPECT_TRUE(views->View(V::ViewMapFarm)->ActiveSelf());
  // 0.45 s after the request the swap is done but the curtain is still on its way. The old view is
  // hidden, and the map just reached is stored as the one to return to.
  Run(0.25f);
  EXPECT_EQ(views->currentType, V::ViewMap);
  EXPECT_FALSE(views->View(V::ViewMapFarm)->ActiveSelf());
  EXPECT_EQ(store.GetInt("map_view_type", 0), 1);
  Run(0.6f);
  EXPECT_FALSE(views->Switching());

  views->ChangeView(V::ViewMap);  // the view shown: nothing happens
  EXPECT_FALSE(views->Switching());
  EXPECT_EQ(views->MapView(), V::ViewMap);
}

TEST_F(Views, TheFinishViewComesAtOnceAndTheBoardIsRebuiltForEveryLevel) {
  views->InitView(V::ViewMapFarm);
  views->ChangeView(V::ViewSolitairePyramid);
  Run(1.0f);
  BottomViewController* board = views->View(V::ViewSolitairePyramid);
  ASSERT_NE(board, nullptr);
  // A handle, not the pointer, because the board is destroyed further down: the handle then turns
  // empty, while the pointer would dangle.
  auto boardHandle = board->GetHandle();

  // The finish view skips the curtain, so the type changes within the call. The old board outlives
  // the change for a short while.
  views->ChangeView(V::ViewFinish);
  EXPECT_EQ(views->currentType, V::ViewFinish);
  EXPECT_FALSE(views->Switching());
  EXPECT_TRUE(boardHandle);
  Run(0.35f);
  EXPECT_FALSE(boardHandle);  // destroyed 0.3 s after it was hidden

  views->ChangeView(V::ViewSolitairePyramid);
  Run(1.0f);
  // The type alone would not show it: a board must exist again after the earlier one was
  // destroyed.
  EXPECT_NE(views->View(V::ViewSolitairePyramid), nullptr);
  EXPECT_EQ(views->currentType, V::ViewSolitairePyramid);
}

TEST_F(Views, ASecondRequestDuringASwitchRetargetsIt) {
  views->InitView(V::ViewMapFarm);
  Run(0.6f);
  views->ChangeView(V::ViewMap);
  // Early enough that the swap has not happened, so the second request replaces the target instead
  // of starting another switch.
  Run(0.1f);
  views->ChangeView(V::ViewSolitairePyramid);
  Run(1.0f);
  EXPECT_EQ(views->currentType, V::ViewSolitairePyramid);
  // The map that was asked for first was never built.
  EXPECT_EQ(views->View(V::ViewMap), nullptr);
}

// A pager of five pages in a 400-unit window over a 2000-unit row.
class Pager : public UiFixture {
 protected:
  // Builds the pager detached and with all its pages, binds it, and only then hands it to the
  // scene. The name matters, as it becomes part of the key under which the last page is stored.
  ScrollPage& Make(int items, const std::string& name = "Chests") {
    auto pager = std::make_unique<ScrollPage>();
    pager->SetName(name);
    auto& area = pager->AddChild<engine::ScrollArea>("Scroll", engine::ScrollAxis::Horizontal);
    area.size = {400, 200};
    // Each page is as wide as the window. Five pages make 2000 units, of which 1600 can be
    // scrolled, so neighbours lie 400 / 1600 = 0.25 apart.
    area.contentLength = 400.0f * static_cast<float>(items);
    for (int i = 0; i < items; ++i) area.Content().AddChild<engine::Node>("Page" + std::to_string(i));
    pager->OnBind();
    return static_cast<ScrollPage&>(world.SceneRoot().Adopt(std::move(pager)));
  }
};

TEST_F(Pager, SnapsToTheNearestPageAndClampsEveryIndex) {
  ScrollPage& pager = Make(5);
  Run(0.05f);
  EXPECT_EQ(pager.page, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  // 0.6 is 0.1 away from page 2 at 0.5 and 0.15 from page 3 at 0.75, so the end of the drag picks
  // page 2.
  pager.SetHorizontal(0.6f);
  pager.OnEndDrag();
  EXPECT_EQ(pager.Index(), 2);
  EXPECT_FLOAT_EQ(pager.targethorizontal, 0.5f);

  pager.MoveToPage(9);  // beyond the row: the last page
  EXPECT_EQ(pager.Index(), 4);
  EXPECT_EQ(store.GetInt("last_index_Chests", -1), 4);
  pager.MoveToPage(-3);
  EXPECT_EQ(pager.Index(), 0);
  // The index changes at once but the row glides after it, hence the wait and the tolerance.
  Run(3.0f);
  EXPECT_NEAR(pager.Horizontal(), 0.0f, 0.01f);
}

TEST_F(Pager, AStoredPageBeyondTodaysRowOpensOnTheLastAndOnePageHidesTheButtons) {
  store.SetInt("last_index_Few", 7);
  ScrollPage& pager = Make(3, "Few");
  Run(0.05f);
  // Stored page 7 of a row that now has three is brought down to index 2, the right end.
  EXPECT_EQ(pager.Index(), 2);
  EXPECT_FLOAT_EQ(pager.targethorizontal, 1.0f);

  ScrollPage& single = Make(1, "One");
  auto& left = single.AddChild<engine::Button>("ButtonLeft");
  // Set by hand, as the button was added after Make had already bound the pager.
  single.buttonLeft = left.HandleAs<engine::Button>();
  Run(0.05f);
  // One page fills the window and leaves nothing to scroll, so its position must come out as 0 and
  // not as a division by zero.
  EXPECT_EQ(single.page, std::vector<float>{0.0f});
  single.RefreshButtons();
  EXPECT_FALSE(left.ActiveSelf());
}

TEST(DisplayEffects, DigitsShowOnlyThePlacesTheNumberNeeds) {
  engine::World world;
  auto& num = world.SceneRoot().AddChild<ImageNum>();
  for (int i = 0; i < 5; ++i) num.AddChild<engine::Sprite>("Num" + std::to_string(i));
  // The art names are a letter and the digit, so cutting off the first character below gives the
  // digit shown.
  for (int d = 0; d < 10; ++d) num.spriteNums[static_cast<std::size_t>(d)] = "d" + std::to_string(d);
  num.BindPlaces();
  struct Case {
    int number;
    std::string shown;  // the digit art of the shown places, '.' for a hidden one
  };
  // Five places are all there is: 123456 keeps its last five digits, and 305 hides the two places
  // in front.
  for (const Case& c : {Case{7, "....7"}, Case{10000, "10000"}, Case{123456, "23456"}, Case{305, "..305"}}) {
    num.SetNumber(c.number);
    std::string shown;
    for (auto& h : num.imageNums) shown += h->ActiveSelf() ? h->Art().substr(1) : ".";
    EXPECT_EQ(shown, c.shown) << c.number;
  }
}

TEST(DisplayEffects, SwingRestartsInsteadOfStackingAndStaysWithinItsAngle) {
  engine::World world;
  auto& swing = world.SceneRoot().AddChild<Swing>(10.0f, 0.5f);
  // Each activation starts the sway, so three rounds would leave several running at once if the
  // old one were not stopped.
  for (int i = 0; i < 3; ++i) {
    swing.SetActive(false);
    swing.SetActive(true);
  }
  float widest = 0.0f;
  for (int f = 0; f < 240; ++f) {
    world.Step(1.0f / 60.0f);
    widest = std::max(widest, std::fabs(swing.rotation));
  }
  EXPECT_TRUE(swing.Swinging());
  EXPECT_LE(widest, 10.0f + 1e-3f);  // stacked sways would add up beyond the angle
  // The lower bound shows that it really swings; a node standing still would pass the upper one.
  EXPECT_GT(widest, 9.0f);
}

TEST(DisplayEffects, RollSliderWrapsAStripThatPassesTheLeftEdge) {
  engine::World world;
  auto& roll = world.SceneRoot().AddChild<RollSlider>();
  auto& strip = roll.AddChild<engine::Node>("Strip1");
  // Already beyond the left edge, so a single step is enough to send it round to the right.
  strip.position.x = -680.0f;
  roll.transform1 = strip.GetHandle();
  world.Step(0.05f);
  EXPECT_FLOAT_EQ(strip.position.x, 1105.0f);
}

TEST(DisplayEffects, UpperCaseCoversLatinGreekAndCyrillic) {
  EXPECT_EQ(UpperCase("level ümlaut ça"), "LEVEL ÜMLAUT ÇA");
  // These letters lie outside Latin-1 and take two bytes each in UTF-8, so a byte-wise conversion
  // would miss them.
  EXPECT_EQ(UpperCase("łódź"), "ŁÓDŹ");
  EXPECT_EQ(UpperCase("привет αβγ"), "ПРИВЕТ ΑΒΓ");
  EXPECT_EQ(UpperCase("日本 7!"), "日本 7!");
}

}  // namespace
}  // namespace fh::game

namespace fh::game {
namespace {

// The board's floating score as the template lays it out: which places show which digit, that nothing in it
// takes a tap (it floats over playable cards), and that it is gone on its own.
TEST_F(Views, TheFloatingScoreShowsItsPlacesTakesNoTapsAndGoes) {
  struct Case {
    int number;
    std::string shown;  // the digit of each place from the ten-thousands on, '.' for a hidden one
  };
  // Values on both sides of a new place, such as 9 999 and 10 000. Zero still shows one digit, and
  // a sixth digit is dropped from the front.
  const std::vector<Case> cases = {{0, "....0"},   {7, "....7"},    {10, "...10"},    {99, "...99"},
                                   {100, "..100"}, {9999, ".9999"}, {10000, "10000"}, {123456, "23456"}};
  for (const Case& c : cases) {
    engine::Node& pop = world.SceneRoot().Adopt(UiTemplates().Build("ImageNumber"));
    auto* digits = pop.FindAs<ImageNum>("Pop/Digits");
    ASSERT_NE(digits, nullptr);
    digits->SetNumber(c.number);
    std::string shown;
    for (auto& place : digits->imageNums) {
      ASSERT_TRUE(place);
      const std::string& art = place->Art();
      shown += place->ActiveSelf() ? art.substr(art.size() - 5, 1) : ".";  // ".../score_digit_N.svg"
    }
    EXPECT_EQ(shown, c.shown) << c.number;

    // The whole tree is checked, the root included, since one interactive node would be enough to
    // catch a tap.
    std::vector<const engine::Node*> open = {&pop};
    while (!open.empty()) {
      const engine::Node* n = open.back();
      open.pop_back();
      EXPECT_FALSE(n->interactive) << n->Name();
      for (const auto& child : n->Children()) open.push_back(child.get());
    }
    // The score removes itself, so from here on only the handle may be asked.
    const auto handle = pop.GetHandle();
    Run(0.5f);
    EXPECT_TRUE(handle.Get()) << "still rising";
    // 1.1 s in all: it must still be there after 0.5 s and be gone by now.
    Run(0.6f);
    EXPECT_FALSE(handle.Get()) << c.number << " was never removed";
  }
}

TEST_F(Views, EveryTemplateBuildsWithTheGameClasses) {
  std::string faults;
  // All faults are joined into one text, so a failure names each broken template and not just the
  // first.
  for (const auto& e : UiTemplates().CheckAll()) faults += std::string(e.what()) + "\n";
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace fh::game
