#include "game/core/story_scene.hpp"

#include <array>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/rig.hpp"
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
constexpr float kPageArtWidth = 1280.0f;  // the pages' pictures, which the rigs on them share

// The panda of the last page is a cut-out rig standing in its picture; it waves from the start, so it is
// already moving when its page fades in.
void AddPanda(engine::Node& page) {
  auto& holder = page.AddChild<engine::Node>("PandaRig");
  auto& rig = holder.AddChild<engine::Rig>("Panda");
  if (rig.Load("story_panda")) rig.SetAnimation(0, "wave", true);
}

// A rig drawn in a page's picture follows the picture's cover scale.
void FitToPage(engine::Node& page) {
  auto* picture = dynamic_cast<engine::Sprite*>(&page);
  if (engine::Node* holder = page.Find("PandaRig"); holder && picture) {
    const float k = picture->size.x / kPageArtWidth;
    holder->scale = {k, k};
  }
}

}  // namespace

void Story::OnBind() {
  for (std::size_t i = 0; i < kPageTexts.size(); ++i)
    pictures_.push_back(Bind<engine::Node>("Pages/Page" + std::to_string(i + 1)).GetHandle());
  if (engine::Node* last = pictures_.back().Get()) AddPanda(*last);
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
    FitToPage(*now);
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
