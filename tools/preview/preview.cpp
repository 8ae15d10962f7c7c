// Renders a template (by default the gallery of every shared piece) to a PNG through an off-screen window.
//
//   fh_preview OUT.png [TEMPLATE] [--size WxH] [--press NAME] [--scroll NAME DY] [--type NAME TEXT]
//
// --press holds a press on a node for a few frames, to see a pressed look; --scroll drags a scroll area;
// --type taps a node (an input field) and types into it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets.hpp"
#include "engine/stage.hpp"
#include "engine/template.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "platform/window.hpp"

using namespace fh;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: fh_preview OUT.png [TEMPLATE] [--size WxH] [--press NAME] [--scroll NAME DY] [--type NAME TEXT]\n");
    return 2;
  }
  std::string out = argv[1], name = "Gallery", press, scroll, typeInto, typed;
  float scrollBy = 0;
  int width = 1280, height = 720;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) {
      std::sscanf(argv[++i], "%dx%d", &width, &height);
    } else if (a == "--press" && i + 1 < argc) {
      press = argv[++i];
    } else if (a == "--type" && i + 2 < argc) {
      typeInto = argv[++i];
      typed = argv[++i];
    } else if (a == "--scroll" && i + 2 < argc) {
      scroll = argv[++i];
      scrollBy = std::strtof(argv[++i], nullptr);
    } else {
      name = a;
    }
  }

  auto window = platform::Window::Offscreen(width, height);
  engine::World world;
  engine::TextureCache textures(&window->GetRenderer());
  engine::Stage stage(world, textures);
  stage.SetPixelSize(width, height);

  std::vector<std::filesystem::path> roots{FH_PREVIEW_ASSETS};
  const engine::Assets standard = engine::Assets::Standard(std::nullopt);
  for (const auto& r : standard.Roots()) roots.push_back(r);
  engine::Templates templates{engine::Assets(roots)};
  std::unique_ptr<engine::Node> root;
  try {
    root = templates.Build(name);
  } catch (const engine::TemplateError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  engine::Node& scene = world.SceneRoot().Adopt(std::move(root));
  world.Step(1.0f / 60);

  auto centre = [&](const std::string& path) {
    engine::Node* n = scene.Find(path);
    if (!n) {
      std::fprintf(stderr, "no node '%s'\n", path.c_str());
      std::exit(1);
    }
    return n->LocalToWorld({0, 0});
  };
  if (!scroll.empty()) {
    const engine::Vec2 p = centre(scroll);
    stage.PointerDown(p);
    for (int i = 1; i <= 10; ++i) {
      stage.PointerMove({p.x, p.y + scrollBy * static_cast<float>(i) / 10});
      world.Step(1.0f / 60);
    }
    stage.PointerUp({p.x, p.y + scrollBy});
    for (int i = 0; i < 90; ++i) world.Step(1.0f / 60);
  }
  if (!typeInto.empty()) {
    const engine::Vec2 p = centre(typeInto);
    stage.PointerDown(p);
    stage.PointerUp(p);
    stage.TypeText(typed);
    world.Step(1.0f / 60);
  }
  if (!press.empty()) {
    stage.PointerDown(centre(press));
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
  }

  stage.Draw(window->GetRenderer());
  std::string error;
  if (!platform::SavePng(window->GetRenderer().ReadPixels(), out, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
