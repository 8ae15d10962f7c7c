// Renders frames of a cut-out rig or a particle preset to PNGs through an off-screen window.
//
//   fh_motion_preview OUT rig NAME [ANIM [NEXT]] [options]    plays ANIM (default "into"), then NEXT looped
//   fh_motion_preview OUT particles PRESET [options]
//
// Options: --at SECONDS,... (frames to save, default 0.2,0.5,1,1.5,3), --assets DIR (searched first),
// --size WxH, --pos X,Y (where the rig or emitter stands, design units), --seed N. Each frame goes to
// OUT-<milliseconds>.png.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/art_library.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/particles.hpp"
#include "engine/rig.hpp"
#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "platform/random.hpp"
#include "platform/window.hpp"

using namespace fh;

// Steps one world forward in fixed frames and saves a picture at each requested time. Usage
// mistakes return 2; a rig or preset that does not load, or a PNG that cannot be written, returns
// 1.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: fh_motion_preview OUT (rig NAME [ANIM [NEXT]] | particles PRESET) [--at T,...]"
                 " [--assets DIR] [--size WxH] [--seed N]\n");
    return 2;
  }
  const std::string out = argv[1], kind = argv[2], name = argv[3];
  std::vector<std::string> extra;
  std::vector<float> times{0.2f, 0.5f, 1.0f, 1.5f, 3.0f};
  std::optional<std::filesystem::path> override;
  int width = 1280, height = 720;
  unsigned long seed = 1;
  engine::Vec2 at;
  // Arguments that match no option are kept in order in `extra`, so the animation names may stand
  // before, between or after the options.
  for (int i = 4; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--at" && i + 1 < argc) {
      // A given list replaces the default times instead of adding to them.
      times.clear();
      std::stringstream list(argv[++i]);
      for (std::string t; std::getline(list, t, ',');) times.push_back(std::strtof(t.c_str(), nullptr));
    } else if (a == "--assets" && i + 1 < argc) {
      override = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      std::sscanf(argv[++i], "%dx%d", &width, &height);
    } else if (a == "--pos" && i + 1 < argc) {
      std::sscanf(argv[++i], "%f,%f", &at.x, &at.y);
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoul(argv[++i], nullptr, 10);
    } else {
      extra.push_back(a);
    }
  }

  engine::Assets assets = engine::Assets::Standard(override);
  platform::Random random(seed);
  engine::Context context;
  // The context holds bare pointers to locals of main, so `assets` and `random` are declared first
  // and must live for as long as it is in use.
  context.assets = &assets;
  context.random = &random;
  engine::InstallContext(context);

  auto window = platform::Window::Offscreen(width, height);
  engine::World world;
  // The cache is built on the window's renderer. Locals are destroyed in reverse order, so keeping
  // the window above the cache and the stage lets the renderer outlive both.
  engine::TextureCache textures(&window->GetRenderer());
  engine::Stage stage(world, textures);
  stage.SetPixelSize(width, height);

  if (kind == "rig") {
    auto& rig = world.SceneRoot().AddChild<engine::Rig>();
    if (!rig.Load(name)) return 1;
    rig.position = at;
    const std::string first = extra.size() > 0 ? extra[0] : "into";
    const std::string next = extra.size() > 1 ? extra[1] : "standby";
    rig.onEvent = [&](const std::string& anim, const std::string& event) {
      std::printf("%.3f s: %s event %s\n", world.Time(), anim.c_str(), event.c_str());
    };
    // A missing first animation is only reported and frames are still saved. The completion
    // callback keeps its own copy of `first`, because it runs from the frame loop below, after
    // this block's strings are gone.
    if (!rig.SetAnimation(0, first, false,
                          [&world, first] { std::printf("%.3f s: %s complete\n", world.Time(), first.c_str()); }))
      std::fprintf(stderr, "no animation %s\n", first.c_str());
    // The follow-up is looked up before it is queued, so a rig without "standby" is no error.
    if (rig.Data().FindAnim(next)) rig.AddAnimation(0, next, true);
  } else if (kind == "particles") {
    auto& emitter = world.SceneRoot().AddChild<engine::ParticleEmitter>();
    if (!emitter.Load(name)) return 1;
    emitter.position = at;
  } else {
    std::fprintf(stderr, "unknown kind %s\n", kind.c_str());
    return 2;
  }

  constexpr float kFrame = 1.0f / 60.0f;
  // Half a frame of tolerance stops the world on the frame nearest to `t` despite float rounding:
  // for 0.2 it steps at 11 frames (0.183 + 0.008 < 0.2) and stops at 12. The world is never
  // rewound, so the times should be listed in ascending order.
  for (float t : times) {
    while (world.Time() + kFrame / 2 < t) world.Step(kFrame);
    stage.Draw(window->GetRenderer());
    // Rounds to whole milliseconds, so 1.5 gives "-1500.png". Two times that round to the same
    // millisecond share one file name.
    const std::string file = out + "-" + std::to_string(static_cast<int>(t * 1000.0f + 0.5f)) + ".png";
    std::string error;
    if (!platform::SavePng(window->GetRenderer().ReadPixels(), file, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  engine::UninstallContext();
  return 0;
}
