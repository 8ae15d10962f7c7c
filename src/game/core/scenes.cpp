#include "game/core/scenes.hpp"

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/rig.hpp"
#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_manager.hpp"
#include "game/core/start_scene.hpp"
#include "game/core/story_scene.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/backdrop.hpp"

namespace fh::game {
namespace {

engine::Sprite& AddSprite(engine::Node& parent, const char* name, const char* art, engine::Vec2 at, engine::Vec2 size) {
  auto& s = parent.AddChild<engine::Sprite>(name, art);
  s.position = at;
  s.size = size;
  return s;
}

// The ferny valley at dawn: sky, drifting clouds, far and near hills, ferns framing the edges.
void AddValley(engine::Node& root) {
  root.AddChild<Backdrop>("Sky", "art/start_sky.svg");
  auto& clouds = root.AddChild<engine::Node>("Clouds");
  AddDriftingClouds(clouds, 5, 120.0f, 320.0f);
  root.AddChild<Backdrop>("HillsFar", "art/start_hills_far.svg");
  root.AddChild<Backdrop>("HillsMid", "art/start_hills_mid.svg");
  auto& left = AddSprite(root, "FernLeft", "art/fern_edge_left.svg", {150, 0}, {300, 720});
  left.anchor = engine::Vec2{-1, 0};
  auto& right = AddSprite(root, "FernRight", "art/fern_edge_right.svg", {-150, 0}, {300, 720});
  right.anchor = engine::Vec2{1, 0};
  // The ferns breathe a little, as if in a breeze.
  for (engine::Sprite* fern : {&left, &right})
    engine::Play(
        *fern,
        engine::RotateTo(*fern, fern == &left ? 1.5f : -1.5f, 2.6f).Eased(engine::Ease::InOutSine).Looped(-1, true));
}

std::unique_ptr<engine::Node> BuildStartScene() {
  auto root = std::make_unique<Loading>();
  auto& screen = root->AddChild<engine::Node>("LoadingScreen");
  AddValley(screen);
  auto& logo = screen.AddChild<LogoController>();
  logo.position = {0, 110};

  auto& bar = screen.AddChild<engine::Node>("Bar");
  bar.position = {0, -190};
  AddSprite(bar, "Frame", "art/loading_bar_frame.svg", {0, 0}, {560, 60});
  auto& fill = AddSprite(bar, "Fill", "art/loading_bar_fill.svg", {0, 0}, {536, 40});
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;

  auto& caption = screen.AddChild<LoaingText>();
  caption.position = {0, -250};
  auto& text = caption.AddChild<engine::Label>("Text", std::string(MultiLanguageSolitaire::GetLanguageStringById(375)));
  text.size = {520, 48};
  text.style.size = 30;
  text.style.colour = 0xfffff4d9;
  text.style.outlineColour = 0xff3b2a1c;
  text.style.outlineWidth = 4;
  return root;
}

std::unique_ptr<engine::Node> BuildStoryScene() { return std::make_unique<Story>(); }

std::unique_ptr<engine::Node> BuildGameScene() { return std::make_unique<GameManager>(); }

}  // namespace

void RegisterScenes(const Settings&) {
  SceneManager::Register("scene_start", BuildStartScene);
  SceneManager::Register("scene_story", BuildStoryScene);
  SceneManager::Register("scene_game", BuildGameScene);
}

}  // namespace fh::game
