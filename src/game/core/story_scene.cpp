#include "game/core/story_scene.hpp"

#include <array>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/scene_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/backdrop.hpp"

namespace fh::game {
namespace {

struct StoryPage {
  const char* art;
  int textId;
};
// The farm by the river; the storm; the meteorite; the panda who will help.
constexpr std::array<StoryPage, 4> kPages{{
    {"art/story_farm.svg", 391},
    {"art/story_storm.svg", 392},
    {"art/story_meteor.svg", 393},
    {"art/story_panda.svg", 394},
}};
constexpr float kSecondsPerPage = 4.5f;
constexpr float kFade = 0.8f;

}  // namespace

void Story::Awake() {
  for (const StoryPage& page : kPages) {
    auto& picture = AddChild<Backdrop>("Picture", page.art);
    picture.alpha = 0.0f;
    pictures_.push_back(picture.GetHandle());
  }
  auto& ribbon = AddChild<engine::Sprite>("Caption", "art/title_ribbon.svg");
  ribbon.position = {0, -250};
  ribbon.size = {900, 120};
  auto& text = ribbon.AddChild<engine::Label>("Text");
  text.size = {720, 70};
  text.position = {0, 8};
  text.style.size = 32;
  text.style.colour = 0xfffff4d9;
  text.style.outlineColour = 0xff23512f;
  text.style.outlineWidth = 3;

  auto& button = AddChild<engine::Button>("ButtonRebuild", "art/button_main.svg");
  button.anchor = engine::Vec2{1, -1};
  button.position = {-170, 70};
  button.size = {260, 96};
  auto& label =
      button.AddChild<engine::Label>("Label", std::string(MultiLanguageSolitaire::GetLanguageStringById(390)));
  label.size = {220, 60};
  label.style.size = 36;
  label.style.colour = 0xfffff4d9;
  label.style.outlineColour = 0xff23512f;
  label.style.outlineWidth = 3;
  button.onClick.Add([this] { OnButtonRebuildTaped(); });
}

void Story::Start() { StartRoutine(TurnPages()); }

engine::Routine Story::TurnPages() {
  for (int page = 0; page < static_cast<int>(kPages.size()); ++page) {
    ShowPage(page);
    co_await engine::Seconds{kSecondsPerPage};
  }
}

void Story::ShowPage(int page) {
  if (page_ >= 0)
    if (auto* old = pictures_[static_cast<std::size_t>(page_)].Get())
      engine::Play(*old, engine::FadeTo(*old, 0.0f, kFade));
  page_ = page;
  if (auto* now = pictures_[static_cast<std::size_t>(page)].Get()) {
    now->SetSiblingIndex(static_cast<int>(kPages.size()) - 1);  // above the one fading out
    engine::Play(*now, engine::FadeTo(*now, 1.0f, kFade));
    // A slow push-in gives each picture a little life.
    now->scale = {1.0f, 1.0f};
    engine::Play(*now, engine::ScaleTo(*now, {1.06f, 1.06f}, kSecondsPerPage + kFade).Eased(engine::Ease::Linear));
  }
  if (auto* text = FindAs<engine::Label>("Caption/Text"))
    text->SetText(
        std::string(MultiLanguageSolitaire::GetLanguageStringById(kPages[static_cast<std::size_t>(page)].textId)));
}

void Story::OnButtonRebuildTaped() {
  if (auto* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
  SceneManager::Load("scene_game");
}

}  // namespace fh::game
