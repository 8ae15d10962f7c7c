/*
 * Drives a rig through a stepped world and compares its bones with values worked out from the keys
 * of one small XML rig. The fixture writes that XML to a scratch folder and installs a context
 * pointing at it, so a rig can load by path, while other tests hand the text straight to the
 * parser. Time passes only through Run, so each expectation depends on the total stepped so far in
 * its test. The last test feeds broken XML and checks the error text.
 */
#include "engine/rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"

namespace fh::engine {
namespace {

// The expectations below are computed from these keys: into ends at 1.4 s, where its event also
// sits, and standby moves only the word's y, by 10 units a second.
constexpr const char* kLogo = R"(<rig name="logo">
  <bone name="root" x="0" y="0"/>
  <bone name="word" parent="root" sprite="art/icon_coin.svg" x="0" y="20" z="2" pivotX="0.5" pivotY="0.5" width="620" height="170"/>
  <bone name="leaf" parent="root" sprite="art/icon_gem.svg" x="-300" y="0" z="1" width="80" height="50"/>
  <anim name="into" length="1.4" loop="false">
    <track bone="word" prop="scale" ease="outBack" keys="0:0 0.5:1.1 0.7:1"/>
    <track bone="leaf" prop="alpha" keys="0:0 1.4:1"/>
    <event time="1.4" name="done"/>
  </anim>
  <anim name="standby" length="2" loop="true">
    <track bone="word" prop="y" ease="linear" keys="0:20 1:30 2:20"/>
  </anim>
</rig>)";

class RigTest : public ::testing::Test {
 protected:
  // The XML has to be on disk and the context installed before a test calls Load, which finds its
  // file through the context's assets.
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "rigs");
    std::ofstream(dir_ / "rigs" / "logo.xml") << kLogo;
    Context c;
    c.assets = &assets_;
    InstallContext(c);
    ArtLibrary::Reset();
  }
  void TearDown() override {
    ArtLibrary::Reset();
    UninstallContext();
  }
  std::shared_ptr<const RigData> Parse(const std::string& xml) {
    std::string error;
    auto rig = RigData::Parse("rigs/logo.xml", xml, &error);
    EXPECT_TRUE(rig) << error;
    return rig;
  }
  // Adding 0.5 rounds to the nearest whole frame, so a product such as 23.99 still gives 24 steps
  // instead of being cut to 23.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world_.Step(1.0f / 60.0f);
  }

  // The process id keeps test processes running side by side out of each other's files. Declared
  // before assets_, because members are initialised in that order and assets_ copies this path.
  const std::filesystem::path dir_ =
      std::filesystem::path(::testing::TempDir()) / ("fh_rig_test_" + std::to_string(::getpid()));
  // The shipped assets hold a logo rig too, so the scratch folder is listed first.
  Assets assets_{{dir_, FH_SOURCE_ASSETS}};
  World world_;
};

TEST_F(RigTest, IntoThenStandbyLoopsWithCallbacksAndEventsOnce) {
  Rig& rig = world_.SceneRoot().AddChild<Rig>("Logo");
  EXPECT_FALSE(rig.Load("rigs/missing.xml"));
  ASSERT_TRUE(rig.Load("rigs/logo.xml"));
  EXPECT_EQ(rig.Name(), "Logo");
  Node* word = rig.Bone("word");
  ASSERT_TRUE(word);
  // Bones are nodes: z orders siblings, the sprite box is the bone's.
  const Node* root = rig.Bone("root");
  ASSERT_EQ(root->Children().size(), 2u);
  // The leaf is written after the word in the XML but has z 1 against the word's 2, so it comes
  // first.
  EXPECT_EQ(root->Children()[0]->Name(), "leaf");
  EXPECT_FLOAT_EQ(word->size.x, 620.0f);

  std::string log;
  rig.onEvent = [&](const std::string& anim, const std::string& event) { log += anim + ":" + event + " "; };
  int intoDone = 0, standbyLoops = 0;
  ASSERT_TRUE(rig.SetAnimation(0, "into", false, [&] { ++intoDone; }));
  EXPECT_FLOAT_EQ(word->scale.x, 0.0f);  // posed at once, before the first frame is drawn
  ASSERT_TRUE(rig.AddAnimation(0, "standby", true, 0.0f, [&] { ++standbyLoops; }));
  // A refused name leaves the running animation and its queue as they were.
  EXPECT_FALSE(rig.SetAnimation(0, "missing", false));
  EXPECT_EQ(rig.Current(0), "into");

  Run(0.5f);
  EXPECT_NEAR(word->scale.x, 1.1f, 1e-4f);
  Run(1.0f);  // 1.5 s: into is over and standby has run 0.1 s
  EXPECT_EQ(rig.Current(0), "standby");
  EXPECT_EQ(intoDone, 1);
  EXPECT_EQ(log, "into:done ");
  // At 1.5 s standby is 0.1 s in, and a tenth of the way from 20 to 30 is 21.
  EXPECT_NEAR(word->position.y, 21.0f, 0.05f);  // the follower took over the time past into's end
  EXPECT_FLOAT_EQ(word->scale.x, 1.0f);         // not keyed by standby: back to the setup pose
  EXPECT_FLOAT_EQ(rig.Bone("leaf")->alpha, 1.0f);

  Run(4.0f);
  EXPECT_EQ(rig.Current(0), "standby");
  // Standby has now run 4.1 s at 2 s a loop, so its callback has fired at 2 s and 4 s.
  EXPECT_EQ(standbyLoops, 2);
  EXPECT_EQ(intoDone, 1);

  // A completion callback may start the next animation itself, as an idle loop does.
  int idles = 0;
  std::function<void()> idle = [&] {
    ++idles;
    rig.SetAnimation(0, "into", false, idle);
  };
  rig.SetAnimation(0, "into", false, idle);
  Run(3.0f);
  // Each run lasts 1.4 s, so completions fall at 1.4 s and 2.8 s, and the third run is still going
  // at 3 s.
  EXPECT_EQ(idles, 2);
  rig.timeScale = 0.0f;
  Run(3.0f);
  EXPECT_EQ(idles, 2);
}

TEST_F(RigTest, QueuedDelaysAndDestroyingFromACallback) {
  Rig& rig = world_.SceneRoot().AddChild<Rig>(Parse(kLogo));
  // A positive delay counts from the start of the entry before.
  rig.SetAnimation(0, "standby", true);
  // Into starts at 0.5 s, between the checks at 0.4 s and 0.6 s, and destroys its rig on ending at
  // about 1.9 s.
  rig.AddAnimation(0, "into", false, 0.5f, [&] { rig.Destroy(); });
  Run(0.4f);
  EXPECT_EQ(rig.Current(0), "standby");
  Run(0.2f);
  EXPECT_EQ(rig.Current(0), "into");
  const Handle<Node> handle = rig.GetHandle();
  Run(2.0f);
  EXPECT_FALSE(handle);  // destroyed by its own completion, without harm
}

TEST_F(RigTest, LoadErrorsNameFileAndLine) {
  struct Bad {
    const char* body;
    const char* error;
  };
  for (const Bad& b : {
           Bad{"<bone name=\"a\"/>\n<bone name=\"b\" parent=\"c\"/>",
               "rigs/logo.xml:3: parent \"c\" of bone \"b\" is not defined above"},
           Bad{"<bone name=\"a\"/>\n<bone name=\"a\"/>", "rigs/logo.xml:3: a bone needs a name of its own (\"a\")"},
           Bad{"<bone name=\"a\" x=\"1,5\"/>", "rigs/logo.xml:2: x=\"1,5\" is not a number"},
           Bad{"<bone name=\"a\" sprite=\"art/nothing_here.svg\" width=\"10\" height=\"10\"/>",
               "rigs/logo.xml:2: unknown sprite \"art/nothing_here.svg\""},
           Bad{"<bone name=\"a\" sprite=\"art/icon_coin.svg\"/>",
               "rigs/logo.xml:2: bone \"a\" has a sprite but no width and height"},
           Bad{"<bone name=\"a\"/>\n<anim name=\"into\">\n  <track bone=\"b\" prop=\"x\" keys=\"0:1\"/>\n</anim>",
               "rigs/logo.xml:4: unknown bone \"b\""},
           Bad{"<bone name=\"a\"/>\n<anim name=\"into\">\n\n  <track bone=\"a\" prop=\"x\" ease=\"outBak\" "
               "keys=\"0:1\"/>"
               "\n</anim>",
               "rigs/logo.xml:5: unknown ease \"outBak\""},
           Bad{"<bone name=\"a\"/>\n<anim name=\"into\" loop=\"yes\"/>",
               "rigs/logo.xml:3: loop is \"yes\", not true or false"},
           Bad{"<bone name=\"a\">", "rigs/logo.xml:3: Start-end tags mismatch"},
       }) {
    std::string error;
    EXPECT_FALSE(RigData::Parse("rigs/logo.xml", std::string("<rig name=\"logo\">\n") + b.body + "\n</rig>", &error));
    // Only the start of the message has to match, which leaves room for further detail after it.
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
  }
  std::string error;
  EXPECT_FALSE(RigData::Load("no_such_rig", &error));
  EXPECT_EQ(error, "rigs/no_such_rig.xml: not found");
}

}  // namespace
}  // namespace fh::engine
