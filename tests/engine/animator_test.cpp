/*
 * Runs animators loaded from the panel, curtain and loading XML in a stepped world and checks the
 * states, poses and events that come out. Each of these tests sets a trigger or an integer, steps
 * the world at 60 frames a second, then reads the state name, the scale or alpha of the nodes, and
 * what the handlers recorded. The number of frames between setting and checking is part of each
 * case, since several checks fall in the middle of a clip. The last test steps nothing: it parses
 * short faulty documents and compares the error text.
 */
#include "engine/animator.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "platform/random.hpp"

namespace fh::engine {
namespace {

// The context points at the fixture's own assets and random source, so TearDown withdraws it while
// both still exist.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Context c;
    c.assets = &assets_;
    c.random = &random_;
    InstallContext(c);
  }
  void TearDown() override { UninstallContext(); }
  // Steps whole frames; adding 0.5 before the cast rounds to the nearest count instead of cutting
  // down. Run(0.37f) gives 22.2 + 0.5, cut to 22 frames.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world_.Step(1.0f / 60.0f);
  }

  Assets assets_{{FH_SOURCE_ASSETS}};
  platform::Random random_{7};
  World world_;
};

TEST_F(AnimatorTest, PanelPopsInOnOpenAndItsCloseEventFiresOnce) {
  Node& panel = world_.SceneRoot().AddChild<Node>("Panel");
  Animator& anim = panel.AddChild<Animator>();
  EXPECT_FALSE(anim.Load("anims/missing.xml"));
  ASSERT_TRUE(anim.Load("anims/panel.xml"));
  int opened = 0, closed = 0;
  anim.SetHandler("OnOpenAnimationFinshied", [&] { ++opened; });
  anim.SetHandler("OnEventFinish", [&] {
    ++closed;
    panel.SetActive(false);  // the panel closes itself from inside the event
  });

  anim.SetTrigger("open");
  world_.Step(1.0f / 60.0f);
  EXPECT_EQ(anim.CurrentState(), "opening");
  EXPECT_LT(panel.scale.x, 0.8f);  // pops in from 0.6
  EXPECT_LT(panel.alpha, 0.3f);
  Run(0.5f);
  EXPECT_EQ(anim.CurrentState(), "shown");
  EXPECT_FLOAT_EQ(panel.scale.x, 1.0f);
  EXPECT_FLOAT_EQ(panel.alpha, 1.0f);
  EXPECT_EQ(opened, 1);

  anim.SetTrigger("close");
  // These 60 frames run on after the handler has switched the panel off, so a count of 1 also
  // shows that the event is not raised a second time.
  Run(1.0f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(panel.alpha, 0.0f);  // the event saw the end pose

  // Opened again: enabling starts afresh, and a tap's speed-up makes the close six times quicker.
  panel.SetActive(true);
  EXPECT_EQ(anim.CurrentState(), "hidden");
  anim.SetTrigger("open");
  Run(0.5f);
  anim.SetTrigger("close");
  // Six frames at speed 6 advance the clip by 6 * 6 / 60 = 0.6 s, past its 0.25 s; at normal speed
  // they would give 0.1 s and closed would still be 1.
  anim.SetSpeed(6.0f);
  Run(0.1f);  // 6 frames: well short of the 0.25 s the close takes at normal speed
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(opened, 2);
}

TEST_F(AnimatorTest, CurtainUncoversOnStatusOneAndSwitchesOnTwo) {
  Node& curtain = world_.SceneRoot().AddChild<Node>("Curtain");
  Node& cover = curtain.AddChild<Node>("Cover");
  Animator& anim = curtain.AddChild<Animator>();
  ASSERT_TRUE(anim.Load("anims/curtain.xml"));
  std::string log;
  // The name is captured by value because the loop variable changes before the handlers run. One
  // shared log shows the order of the events as well as their number.
  for (const char* e : {"ClosePrevFinish", "LoadNext", "OpenFinish"})
    anim.SetHandler(e, [&log, e] { log += std::string(e) + " "; });

  anim.SetInteger("status", 1);
  Run(1.0f);
  EXPECT_EQ(log, "OpenFinish ");
  EXPECT_FLOAT_EQ(cover.alpha, 0.0f);

  log.clear();
  curtain.SetActive(false);
  curtain.SetActive(true);
  EXPECT_EQ(anim.GetInteger("status"), 0);  // a fresh activation clears the parameters
  anim.SetInteger("status", 2);
  // The run has to end between ClosePrevFinish and LoadNext, the stretch in which the cover is
  // expected to be fully opaque.
  Run(0.37f);
  EXPECT_EQ(log, "ClosePrevFinish ");
  EXPECT_FLOAT_EQ(cover.alpha, 1.0f);  // covered while the views change
  Run(2.0f);                           // the status stays 2: the switch is not repeated
  EXPECT_EQ(log, "ClosePrevFinish LoadNext OpenFinish ");
}

TEST_F(AnimatorTest, LoadingScreenIntroPlaysOnInit) {
  Node& screen = world_.SceneRoot().AddChild<Node>("Loading");
  Node& bar = screen.AddChild<Node>("Bar");
  Animator& anim = screen.AddChild<Animator>();
  ASSERT_TRUE(anim.Load("anims/loading.xml"));
  Node& caption = screen.AddChild<Node>("Caption");  // built after the animator: found all the same
  Run(0.5f);
  EXPECT_FLOAT_EQ(bar.alpha, 1.0f);  // nothing plays before the trigger
  anim.SetTrigger("init");
  world_.Step(1.0f / 60.0f);
  EXPECT_LT(bar.alpha, 0.2f);
  EXPECT_FLOAT_EQ(caption.alpha, 0.0f);
  Run(1.0f);
  EXPECT_EQ(anim.CurrentState(), "shown");
  EXPECT_FLOAT_EQ(bar.scale.x, 1.0f);
  EXPECT_FLOAT_EQ(caption.alpha, 1.0f);
}

TEST_F(AnimatorTest, FaultyMachinesNameFileAndLine) {
  struct Bad {
    const char* xml;
    const char* error;
  };
  for (const Bad& b : {
           Bad{"<animator>\n<state name=\"a\" clip=\"open\"/></animator>",
               "anims/bad.xml:2: clip \"open\" is not defined above"},
           Bad{"<animator>\n<state name=\"a\"/>\n<transition from=\"a\" to=\"b\" trigger=\"t\"/></animator>",
               "anims/bad.xml:3: transition from \"a\" to \"b\" names a state not defined above"},
           Bad{"<animator>\n<state name=\"a\"/>\n<transition from=\"*\" to=\"a\"/></animator>",
               "anims/bad.xml:3: a transition needs a trigger"},
           Bad{"<animator>\n<state name=\"a\"/>\n<transition from=\"*\" to=\"a\" int=\"s\" equals=\"1.5\"/></animator>",
               "anims/bad.xml:3: equals=\"1.5\" is not a whole number"},
           Bad{"<animator>\n<clip name=\"c\"><track prop=\"x\" keys=\"0:1 x\"/></clip></animator>",
               "anims/bad.xml:2: key \"x\" is not time:value"},
           Bad{"<animator/>", "anims/bad.xml:1: an animator needs at least one state"},
       }) {
    // Declared inside the loop, so text left by one case cannot satisfy the next.
    std::string error;
    EXPECT_FALSE(AnimatorData::Parse("anims/bad.xml", b.xml, &error));
    // rfind from position 0 can match only at the very start, so the result is 0 just when the
    // message begins with the expected text; what follows it is left open.
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace fh::engine
