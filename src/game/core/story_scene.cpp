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

// The farm by the river; the storm; the meteorite; the panda who will help.
constexpr std::array<int, 4> kPageTexts{391, 392, 393, 394};
constexpr float kSecondsPerPage = 4.5f;
constexpr float kFade = 0.8f;

}  // namespace

void Story::OnBind() {
  for (std::size_t i = 0; i < kPageTexts.size(); ++i)
    pictures_.push_back(Bind<engine::Node>("Pages/Page" + std::to_string(i + 1)).GetHandle());
  caption_ = Bind<engine::Label>("Caption/Text").HandleAs<engine::Label>();
  Bind<engine::Button>("ButtonRebuild").onClick = [this] { OnButtonRebuildTaped(); };
}

void Story::Start() { StartRoutine(TurnPages()); }

engine::Routine Story::TurnPages() {
  for (int page = 0; page < static_cast<int>(kPageTexts.size()); ++page) {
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
    now->SetSiblingIndex(-1);  // above the one fading out
    engine::Play(*now, engine::FadeTo(*now, 1.0f, kFade));
    // A slow push-in gives each picture a little life.
    now->scale = {1.0f, 1.0f};
    engine::Play(*now, engine::ScaleTo(*now, {1.06f, 1.06f}, kSecondsPerPage + kFade).Eased(engine::Ease::Linear));
  }
  if (auto* text = caption_.Get()) text->SetTextId(kPageTexts[static_cast<std::size_t>(page)]);
}

// The button's own click sound is "button_taped".
void Story::OnButtonRebuildTaped() { SceneManager::Load("scene_game"); }

}  // namespace fh::game
