/*
 * Checks particle specs and the emitters that play them: that presets load, that a seed fixes the
 * outcome, how many particles are alive at given times, and which messages faulty XML gives. A
 * spec comes from a preset or from inline XML, goes to an emitter in a fresh world, and stepping
 * that world makes, moves and ends its particles. The counts depend on the exact step lengths
 * used, so changing a step means working out the expected numbers again.
 */
#include "engine/particles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "platform/random.hpp"

namespace fh::engine {
namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Context c;
    c.assets = &assets_;
    c.random = &random_;
    // The art library is reset while the context is in place, here after installing it and in
    // TearDown before withdrawing it; keep that order.
    InstallContext(c);
    ArtLibrary::Reset();
  }
  void TearDown() override {
    ArtLibrary::Reset();
    UninstallContext();
  }
  std::shared_ptr<const ParticleSpec> Parse(const std::string& xml) {
    std::string error;
    auto spec = ParticleSpec::Parse("particles/test.xml", xml, &error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so after a failure the null
    // spec still goes back to the caller.
    EXPECT_TRUE(spec) << error;
    return spec;
  }
  void Run(World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f);
  }

  Assets assets_{{FH_SOURCE_ASSETS}};
  platform::Random random_{42};
};

TEST_F(ParticlesTest, PresetsLoad) {
  for (const char* preset : {"star_burst", "coin_sparkle", "falling_leaves", "rain"}) {
    std::string error;
    EXPECT_TRUE(ParticleSpec::Load(preset, &error)) << error;
  }
}

TEST_F(ParticlesTest, ASeedRepeatsTheRunExactly) {
  const auto run = [&](std::uint64_t seed) {
    // Reseeding comes before the emitter exists, so that whatever it draws starts from the same
    // point in the sequence.
    random_.Reseed(seed);
    World world;
    auto& e = world.SceneRoot().AddChild<ParticleEmitter>("Stars");
    EXPECT_TRUE(e.Load("star_burst"));
    Run(world, 0.3f);
    std::vector<float> out;
    for (const auto& p : e.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.rotation, p.scale});
    return out;
  };
  const auto a = run(5);
  EXPECT_EQ(a.size(), 24u * 4u);  // the one burst of 24, all still alive at 0.3 s
  EXPECT_EQ(a, run(5));
  EXPECT_NE(a, run(6));
}

TEST_F(ParticlesTest, BurstsStreamsLifetimesAndStop) {
  World world;
  auto& e = world.SceneRoot().AddChild<ParticleEmitter>(Parse(R"(
    <particles art="art/icon_coin.svg" loop="true" duration="1" rate="30" lifetime="0.5" speed="100"
               angle="90" gravity="0 -200" max="1000">
      <burst time="0.5" count="10"/>
    </particles>)"));
  world.Step(0.25f);
  // 30 a second for 0.25 s is 7.5, so 7 come out; the next step adds 7.5 to the half left over and
  // brings out 8, making 15.
  EXPECT_EQ(e.Count(), 7u);  // 7.5 owed: the half carries over
  world.Step(0.25f);
  EXPECT_EQ(e.Count(), 15u + 10u);  // the burst at 0.5 s
  // Straight up at 100 units a second, slowing under gravity: the first one out is highest.
  float highest = 0;
  for (const auto& p : e.Particles()) highest = std::max(highest, p.position.y);
  // The expected height is that of one 0.25 s step with gravity applied before the move: the speed
  // falls from 100 to 50, and 50 * 0.25 = 12.5.
  EXPECT_NEAR(highest, 100 * 0.25f - 200 * 0.25f * 0.25f, 1.0f);

  // This step owes 0.5 * 30 = 15 new particles, while the earlier 25 all reach the end of their
  // lifetime. The burst at 0.5 s has already fired and does not come again before the next cycle.
  world.Step(0.5f);  // lifetimes of 0.5 s: only this step's particles remain
  EXPECT_EQ(e.Count(), 15u);
  Run(world, 2.0f);  // looping: a burst each cycle, a steady count
  EXPECT_TRUE(e.Emitting());
  e.Stop();
  EXPECT_TRUE(e.Alive());
  // Stop ends the emission but leaves living particles to finish; 0.6 s outlasts the 0.5 s
  // lifetime of the youngest.
  Run(world, 0.6f);
  EXPECT_FALSE(e.Alive());
  EXPECT_EQ(e.Count(), 0u);
}

TEST_F(ParticlesTest, FaultyPresetsNameFileAndLine) {
  struct Bad {
    const char* xml;
    const char* error;
  };
  for (const Bad& b : {
           Bad{"<particles art=\"art/none.svg\"/>", "particles/test.xml:1: unknown sprite \"art/none.svg\""},
           Bad{"<particles art=\"art/icon_coin.svg\"\n speed=\"1 2 3\"/>",
               "particles/test.xml:1: speed=\"1 2 3\" is not one or two numbers"},
           Bad{"<particles art=\"art/icon_coin.svg\">\n<burst count=\"0\"/></particles>",
               "particles/test.xml:2: a burst needs a time of 0 or more and a count of 1 or more"},
           Bad{"<particles art=\"art/icon_coin.svg\" colour=\"red\"/>",
               "particles/test.xml:1: colour=\"red\" is not #rrggbb or #rrggbbaa"},
       }) {
    std::string error;
    EXPECT_FALSE(ParticleSpec::Parse("particles/test.xml", b.xml, &error));
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << error;
  }
}

}  // namespace
}  // namespace fh::engine
