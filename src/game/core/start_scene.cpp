/*
 * Runs the loading screen: it picks the story or the game as the next scene, loads that in the
 * background and fills the bar meanwhile. The choice is made in Awake because Start hands it to
 * the loading routine. That routine reads the layer data, warms one template per tick and allows
 * activation once the bar is nearly full. The caption's dots run on their own timer.
 */
#include "game/core/start_scene.hpp"

#include <iterator>

#include "engine/context.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/data_util.hpp"
#include "game/core/kept_objects.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {

std::string Loading::nextScene = "scene_game";
bool Loading::IsPoolInit = false;

void Loading::OnBind() {
  screen_ = Bind<engine::Node>("LoadingScreen").GetHandle();
  fill_ = Bind<engine::Sprite>("LoadingScreen/Bar/Fill").HandleAs<engine::Sprite>();
}

void Loading::Awake() { ChooseNextScene(); }

void Loading::ChooseNextScene() {
  auto& prefs = *engine::Ctx().prefs;
  if (prefs.GetInt("has_show_story", 0) != 0) {
    nextScene = "scene_game";
    return;
  }
  // The flag stays unset on this path, so the level count is checked again at the next choice.
  if (LevelDataManager::Instance().OpenLevelsCount() != 1) {
    nextScene = "scene_game";
    return;
  }
  Language::InitOnlyOnce();
  nextScene = "scene_story";
  // Written when the story is chosen, not when it ends, so a story left halfway is not chosen
  // again.
  prefs.SetInt("has_show_story", 1);
}

void Loading::Start() {
  if (auto* screen = screen_.Get()) PlayInit(*screen);
  CreateKeptObjects();
  SystemPorting::SendProgress(0);
  StartRoutine(LoadScene());
}

engine::Routine Loading::LoadScene() {
  async_ = SceneManager::LoadAsync(nextScene);
  // The tables are read once the loading screen has been drawn, so that the player sees it at once.
  co_await engine::NextFrame{};
  DataUtil::GetLayerData();
  int tick = 0;
  while (!async_->IsDone()) {
    co_await engine::Seconds{0.1f};
    wait_ += 0.2f;
    // The smaller value wins, so a finished build still fills the bar in steps: 0.2, 0.4, 0.6,
    // 0.8, then 0.9 at the fifth tick. That is the earliest tick to allow activation, and by then
    // all five templates have had their turn.
    progressValue_ = std::min(wait_, async_->Progress());
    if (!IsPoolInit && tick < static_cast<int>(std::size(kWarmTemplates))) WarmTemplate(kWarmTemplates[tick]);
    ++tick;
    barFill_ = std::min(1.0f, progressValue_ / 0.9f);
    if (auto* fill = fill_.Get()) fill->fillAmount = barFill_;
    if (static_cast<double>(progressValue_) >= 0.89) {
      IsPoolInit = true;
      async_->AllowActivation();
    }
    co_await engine::NextFrame{};
  }
}

void LoaingText::Start() {
  timer_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 0.5f, [this] { RefreshContent(); });
}

// The timer's callback holds this node's pointer, so it must not outlive the node.
void LoaingText::OnDestroy() { engine::World::Current().CancelInvoke(timer_); }

void LoaingText::RefreshContent() {
  caption_ = std::string(MultiLanguageSolitaire::GetLanguageStringById(375));
  caption_.append(static_cast<std::size_t>(index_), '.');
  index_ = (index_ + 1) % 4;
  // After three dots the index wraps to 0 and is lifted to 1, so the caption always has a dot.
  if (index_ == 0) index_ = 1;
  if (auto* label = FindAs<engine::Label>("Text")) label->SetText(caption_);
}

}  // namespace fh::game
