// Every named animation of every cut-out rig the game ships moves something a player can see: a picture
// travels, turns, grows or fades. A clip whose tracks key nothing visible, or key only values that never
// change, leaves the character standing still, and fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/rig.hpp"
#include "engine/world.hpp"

namespace fh::engine {
namespace {

constexpr float kMoved = 1.5f;   // design units a picture's corner must travel
constexpr float kFaded = 0.05f;  // or the change of its opacity
constexpr int kSamples = 48;     // poses sampled over a clip

// Where every picture of the rig is and how opaque it is, in one pose.
struct Pose {
  std::vector<std::array<Vec2, 4>> corners;
  std::vector<float> alpha;
};

Pose Sample(const Rig& rig) {
  Pose pose;
  for (const BoneDef& bone : rig.Data().bones) {
    if (bone.sprite.empty()) continue;
    const Node* node = rig.Bone(bone.name);
    if (!node) continue;
    const Rect box = node->LocalBox();
    const Vec2 lo{box.x, box.y};
    const Vec2 hi{box.x + box.w, box.y + box.h};
    pose.corners.push_back({node->LocalToWorld(lo), node->LocalToWorld({hi.x, lo.y}), node->LocalToWorld(hi),
                            node->LocalToWorld({lo.x, hi.y})});
    pose.alpha.push_back(node->WorldAlpha());
  }
  return pose;
}

// How far the most changed picture has gone from the first pose: corner travel, and opacity change of a
// picture that is seen at one of the two poses.
std::pair<float, float> Change(const Pose& a, const Pose& b) {
  float moved = 0.0f, faded = 0.0f;
  for (std::size_t i = 0; i < a.corners.size(); ++i) {
    const bool seen = a.alpha[i] > kFaded || b.alpha[i] > kFaded;
    if (!seen) continue;
    faded = std::max(faded, std::fabs(a.alpha[i] - b.alpha[i]));
    for (std::size_t c = 0; c < 4; ++c) {
      const Vec2 d{a.corners[i][c].x - b.corners[i][c].x, a.corners[i][c].y - b.corners[i][c].y};
      moved = std::max(moved, std::hypot(d.x, d.y));
    }
  }
  return {moved, faded};
}

class RigMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Context c;
    c.assets = &assets_;
    InstallContext(c);
    ArtLibrary::Reset();
  }
  void TearDown() override {
    ArtLibrary::Reset();
    UninstallContext();
  }
  static std::vector<std::filesystem::path> RigFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(FH_SOURCE_ASSETS) / "rigs"))
      if (entry.path().extension() == ".xml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  static std::shared_ptr<const RigData> Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = RigData::Parse("rigs/" + file.filename().string(), text.str(), &error);
    EXPECT_TRUE(data) << error;
    return data;
  }

  Assets assets_{{FH_SOURCE_ASSETS}};
  World world_;
};

TEST_F(RigMotionTest, EveryNamedAnimationOfEveryRigMovesAPicture) {
  const auto files = RigFiles();
  ASSERT_FALSE(files.empty());
  int clips = 0;
  for (const auto& file : files) {
    const auto data = Read(file);
    if (!data) continue;
    EXPECT_FALSE(data->anims.empty()) << file.filename() << " has no animation";
    for (const Clip& clip : data->anims) {
      Rig& rig = world_.SceneRoot().AddChild<Rig>(data);
      ASSERT_TRUE(rig.SetAnimation(0, clip.name, clip.loop));
      const Pose first = Sample(rig);
      float moved = 0.0f, faded = 0.0f;
      const float length = std::max(clip.length, 0.1f);
      for (int s = 1; s <= kSamples; ++s) {
        world_.Step(length / kSamples);
        const auto [m, f] = Change(first, Sample(rig));
        moved = std::max(moved, m);
        faded = std::max(faded, f);
      }
      EXPECT_TRUE(moved >= kMoved || faded >= kFaded)
          << file.filename().string() << ": \"" << clip.name << "\" moves nothing (at most " << moved
          << " units, opacity by " << faded << ")";
      rig.Destroy();
      world_.Step(0.0f);
      ++clips;
    }
  }
  EXPECT_GE(clips, 8);
}

// The animations the game asks for by name are there in their rigs.
TEST_F(RigMotionTest, TheGamesNamedAnimationsExist) {
  const std::map<std::string, std::vector<std::string>> played = {
      {"logo", {"into", "standby"}},
      {"piggy", {"animation2", "standy"}},
      {"gem_chest", {"idle", "open", "standing"}},
      {"story_panda", {"wave"}},
  };
  for (const auto& [name, anims] : played) {
    const auto data = Read(std::filesystem::path(FH_SOURCE_ASSETS) / "rigs" / (name + ".xml"));
    ASSERT_TRUE(data) << name;
    for (const auto& anim : anims) EXPECT_TRUE(data->FindAnim(anim)) << name << " lacks \"" << anim << "\"";
  }
}

}  // namespace
}  // namespace fh::engine
