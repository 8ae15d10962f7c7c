#include "engine/template.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/template_classes.hpp"

namespace fh::engine {
namespace {

// A controller as the game writes one: takes its references when its template is built.
struct TestPanel : Controller {
  void OnBind() override { play = Bind<Button>("ButtonPlay").HandleAs<Button>(); }
  void Awake() override { ++awakes; }
  Handle<Button> play;
  int awakes = 0;
};
struct WantsMissing : Controller {
  void OnBind() override { (void)Bind<Button>("Frame/ButtonGone"); }
};
struct WantsWrongKind : Controller {
  void OnBind() override { (void)Bind<Button>("Title"); }
};
// Looks its parts up without Bind: a part that must be there, and one the layout may leave out.
struct LooksUp : Controller {
  void OnBind() override {
    icon = FindAs<Sprite>("Icon");
    badge = Optional<Sprite>("Badge");
  }
  Sprite* icon = nullptr;
  Sprite* badge = nullptr;
};

// Template files in a scratch folder searched before the game's own assets (which give the art and pieces).
struct Templating : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("fh_templates_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Templates> templates;

  void SetUp() override {
    std::filesystem::create_directories(dir / "templates");
    templates = std::make_unique<Templates>(Assets({dir, FH_SOURCE_ASSETS}));
    templates->Register<TestPanel>("TestPanel");
    templates->Register<WantsMissing>("WantsMissing");
    templates->Register<WantsWrongKind>("WantsWrongKind");
    templates->Register<LooksUp>("LooksUp");
    game::RegisterTemplateClasses(*templates);  // the shipped templates name the game's classes
    templates->hooks.soundExists = [](std::string_view s) { return s == "button_taped"; };
    templates->hooks.textExists = [](int id) { return id >= 1 && id <= 441; };
    templates->hooks.textLookup = [](int id) { return "text " + std::to_string(id); };
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void Write(const std::string& name, const std::string& xml) {
    const auto path = dir / "templates" / (name + ".xml");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << xml;
    templates->Reload();
  }
};

TEST_F(Templating, BuildsADetachedTreeFromPiecesWithOverrides) {
  Write("LoadItems/UITest",
        "<TestPanel>\n"
        "  <use piece=\"pieces/frame\" name=\"Frame\" size=\"600 400\" title=\"#12\">\n"
        "    <label name=\"Note\" text=\"Hello\" size=\"200 40\"/>\n"
        "  </use>\n"
        "  <use piece=\"pieces/button\" name=\"ButtonPlay\" position=\"10 -120\" text=\"Go\" Label.colour=\"honey\"/>\n"
        "  <scroll name=\"List\" size=\"300 200\" direction=\"horizontal\">\n"
        "    <sprite name=\"Coin\" sprite=\"icon_coin\" at=\"-1 0\" position=\"40 0\" layer=\"hud+2\"\n"
        "            marks=\"overlap decor\"/>\n"
        "  </scroll>\n"
        "</TestPanel>\n");
  std::unique_ptr<Node> root = templates->Build("LoadItems/UITest");
  auto* panel = dynamic_cast<TestPanel*>(root.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "UITest");  // an unnamed root takes the template's name
  EXPECT_EQ(panel->awakes, 0);         // nothing wakes while detached
  ASSERT_TRUE(panel->play);
  EXPECT_EQ(panel->play->position, (Vec2{10, -120}));
  EXPECT_EQ(panel->play->clickSound, "button_taped");
  auto* label = panel->FindAs<Label>("ButtonPlay/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "Go");
  EXPECT_EQ(label->style.colour, 0xffffc23du);

  // A use's short name reaches into a nested piece (frame -> ribbon -> label); ids are looked up.
  auto* title = panel->FindAs<Label>("Frame/Title/Label");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->textId, 12);
  EXPECT_EQ(title->Text(), "text 12");
  // The frame was resized by the use and its parts measured from the new box.
  EXPECT_EQ(panel->Find("Frame")->size, (Vec2{600, 400}));
  EXPECT_EQ(panel->Find("Frame/Wood")->size, (Vec2{600, 400}));
  EXPECT_EQ(panel->Find("Frame/Title")->position, (Vec2{0, 176}));
  // Children of the use land in the piece's slot.
  EXPECT_NE(panel->Find("Frame/Content/Note"), nullptr);
  // A scroll area's children go into its content, placed against the area's box.
  auto* coin = panel->FindAs<Sprite>("List/Content/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->position, (Vec2{-110, 0}));
  EXPECT_EQ(coin->size, (Vec2{128, 128}));  // no size: the art's own
  EXPECT_EQ(coin->sortingLayer, 302);
  EXPECT_EQ(coin->layoutMarks, kMarkOverlap | kMarkDecor);
  EXPECT_EQ(label->layoutMarks, 0u);
  EXPECT_EQ(panel->FindAs<ScrollArea>("List")->axis, ScrollAxis::Horizontal);

  World world;
  world.SceneRoot().Adopt(std::move(root));
  EXPECT_EQ(panel->awakes, 1);
}

struct Fault {
  const char* xml;
  int line;
  const char* message;
};

// A screen's files stay parsed while it and the next screen show (a level and the map between levels), and go
// when two changes of screen passed without them: built again, such a file is read again.
TEST_F(Templating, FilesUnusedForTwoScreensAreForgottenAndReadAgainWhenWanted) {
  Write("UIOne", "<label name=\"One\" text=\"first\" size=\"100 40\"/>");
  Write("UITwo", "<label name=\"Two\" text=\"two\" size=\"100 40\"/>");
  (void)templates->Build("UIOne");
  templates->LeaveScreen();
  (void)templates->Build("UITwo");
  templates->LeaveScreen();
  EXPECT_EQ(templates->FilesParsed(), 2u);
  (void)templates->Build("UITwo");
  templates->LeaveScreen();
  EXPECT_EQ(templates->FilesParsed(), 1u);  // "UIOne" went, "UITwo" stays

  std::ofstream(dir / "templates" / "UIOne.xml") << "<label name=\"One\" text=\"again\" size=\"100 40\"/>";
  const auto one = templates->BuildAs<Label>("UIOne");
  EXPECT_EQ(one->Text(), "again");
}

TEST_F(Templating, FaultsNameTheirFileAndLine) {
  const Fault faults[] = {
      {"<node>\n  <frob/>\n</node>", 2, "unknown element <frob>"},
      {"<node>\n\n  <sprite sprite=\"icon_coin\" colr=\"#fff\"/>\n</node>", 3, "unknown attribute 'colr' on <sprite>"},
      {"<node>\n  <sprite sprite=\"icon_nope\"/>\n</node>", 2, "unknown sprite 'icon_nope'"},
      {"<node>\n  <button sprite=\"button_main\" sound=\"boing\"/>\n</node>", 2, "unknown sound 'boing'"},
      {"<node>\n  <label text=\"#900\"/>\n</node>", 2, "unknown text id #900"},
      {"<node>\n  <label text=\"#12a\"/>\n</node>", 2, "is not a text id"},
      {"<node>\n  <node position=\"1 x\"/>\n</node>", 2, "'position' wants two numbers"},
      {"<node>\n  <label align=\"middle\"/>\n</node>", 2, "'align' is one of start"},
      {"<node>\n  <label text=\"x\" colour=\"mauve\"/>\n</node>", 2, "wants a colour"},
      {"<node>\n  <node name=\"a.b\"/>\n</node>", 2, "may not be empty or hold"},
      {"<node>\n  <use piece=\"pieces/button\" Nothing.text=\"x\"/>\n</node>", 2,
       "'Nothing.text' matches nothing in piece 'pieces/button'"},
      // An override that is wrong is told where it was written, not where the piece is.
      {"<node>\n\n  <use piece=\"pieces/button\" Label.fontSize=\"big\"/>\n</node>", 3, "'fontSize' wants a number"},
      {"<node>\n  <use piece=\"pieces/gone\"/>\n</node>", 2, "no template 'pieces/gone'"},
      {"<node>\n  <use name=\"x\"/>\n</node>", 2, "<use> needs a piece"},
      {"<node>\n  <node class=\"Nope\"/>\n</node>", 2, "unknown class 'Nope'"},
      {"<node>\n  <button class=\"TestPanel\"/>\n</node>", 2, "cannot stand for <button>"},
      {"<node>\n  <node>\n</node>", 3, "not well-formed XML"},
      {"<node>\n  <node stretch=\"1 2 3\"/>\n</node>", 2, "'stretch' wants four margins"},
      {"<node>\n  <label text=\"tiny\" fontSize=\"14\"/>\n</node>", 2, "below the smallest text size, 20"},
      {"<node>\n  <sprite sprite=\"icon_coin\" marks=\"overlap badge\"/>\n</node>", 2,
       "'marks' is one of overlap, decor"},
      // References a controller binds are checked when the template is built.
      {"<WantsMissing>\n  <use piece=\"pieces/frame\" name=\"Frame\"/>\n</WantsMissing>", 1,
       "'Frame/ButtonGone' is missing (needed by WantsMissing)"},
      {"<node>\n  <WantsWrongKind>\n    <label name=\"Title\"/>\n  </WantsWrongKind>\n</node>", 2,
       "'Title' is a Label, not a Button (needed by WantsWrongKind)"},
      // So is any other lookup it makes then: one that finds nothing is a reference that binds to nothing.
      {"<node>\n  <LooksUp name=\"Row\">\n    <sprite name=\"Ikon\" sprite=\"icon_coin\"/>\n  </LooksUp>\n</node>", 2,
       "'Icon' binds to nothing below 'Row' (looked up by LooksUp)"},
  };
  for (const Fault& f : faults) {
    Write("Broken", f.xml);
    try {
      (void)templates->Build("Broken");
      ADD_FAILURE() << "built: " << f.xml;
    } catch (const TemplateError& e) {
      EXPECT_TRUE(e.File().ends_with("templates/Broken.xml")) << e.what();
      EXPECT_EQ(e.Line(), f.line) << e.what();
      EXPECT_NE(e.Message().find(f.message), std::string::npos) << e.what();
    }
  }
}

TEST_F(Templating, APartTheLayoutMayLeaveOutIsLookedUpAsOptionalAndPlacedClassesAreNoted) {
  Write("Row",
        "<node>\n  <LooksUp name=\"Row\">\n    <sprite name=\"Icon\" sprite=\"icon_coin\"/>\n  </LooksUp>\n</node>");
  EXPECT_FALSE(templates->Placed().contains("LooksUp"));
  const std::unique_ptr<Node> row = templates->Build("Row");
  auto* looks = row->FindAs<LooksUp>("Row");
  ASSERT_NE(looks, nullptr);
  EXPECT_NE(looks->icon, nullptr);
  EXPECT_EQ(looks->badge, nullptr) << "no badge in this layout, and no fault";
  EXPECT_TRUE(templates->Placed().contains("LooksUp"));
  EXPECT_FALSE(templates->Placed().contains("WantsMissing"));
  // Once the template is built, a lookup that finds nothing is the caller's business again.
  EXPECT_EQ(row->Find("Nowhere"), nullptr);
  const auto classes = templates->Classes();
  EXPECT_NE(std::find(classes.begin(), classes.end(), std::pair<std::string, std::string>{"LooksUp", "LooksUp"}),
            classes.end());
}

TEST_F(Templating, FaultsInsideAPieceNameThePieceAndPiecesMayNotUseThemselves) {
  Write("pieces/bad", "<node>\n  <sprite sprite=\"icon_coin\" fill=\"lots\"/>\n</node>");
  Write("pieces/loop", "<node>\n  <use piece=\"pieces/loop\"/>\n</node>");
  Write("View", "<node>\n  <use piece=\"pieces/bad\"/>\n  <use piece=\"pieces/loop\"/>\n</node>");
  try {
    (void)templates->Build("View");
    ADD_FAILURE();
  } catch (const TemplateError& e) {
    EXPECT_TRUE(e.File().ends_with("templates/pieces/bad.xml")) << e.what();
    EXPECT_EQ(e.Line(), 2);
  }
  const auto faults = templates->CheckAll();
  std::vector<std::string> where;
  for (const auto& f : faults)
    where.push_back(std::filesystem::path(f.File()).filename().string() + ":" + std::to_string(f.Line()) + " " +
                    f.Message());
  // View fails on its first fault, inside the bad piece; the loop is reported where it closes.
  EXPECT_EQ(where, (std::vector<std::string>{"bad.xml:2 'fill' wants a number, not 'lots'",
                                             "bad.xml:2 'fill' wants a number, not 'lots'",
                                             "loop.xml:2 piece 'pieces/loop' uses itself"}));
}

TEST(TemplateCheck, EveryShippedTemplateBuilds) {
  Templates templates(Assets({FH_SOURCE_ASSETS}));
  game::RegisterTemplateClasses(templates);
  const auto names = templates.List();
  EXPECT_NE(std::find(names.begin(), names.end(), "pieces/frame"), names.end());
  for (const TemplateError& e : templates.CheckAll()) ADD_FAILURE() << e.what();
}

}  // namespace
}  // namespace fh::engine
