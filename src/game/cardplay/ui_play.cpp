/*
 * Leads the player from the map into a level. PlayCurrentItem::Play sets the current level, then
 * opens the pre-level panel or, without a life, the lives panel. UIPlay reads that level for its
 * title, and its Play button closes the panel and switches to the board view. The static isRetry,
 * set before the panel opens, can swap that button for a video request and is used up by one
 * opening.
 */
#include "game/cardplay/ui_play.hpp"

#include <string>

#include "engine/context.hpp"
#include "game/cardplay/booster_buttons.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/events/quest_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

LevelDataManager& Levels() { return LevelDataManager::Instance(); }

// The date is part of the key, so each day counts under its own name and nothing needs resetting:
// day 45 of 2031 ends in "203145".
std::string TodayKey() {
  const platform::CivilTime today = platform::CivilFromTicks(engine::Ctx().clock->Now());
  return "play_free_booster_by_video" + std::to_string(today.year) + std::to_string(today.dayOfYear);
}

}  // namespace

// --- the play item ---

void PlayCurrentItem::OnBind() {
  textLevelNumber = Bind<engine::Label>("ButtonPlay/Number").HandleAs<engine::Label>();
  content_ = Bind<engine::Node>("ButtonPlay").GetHandle();
  Bind<engine::Button>("ButtonPlay").onClick.Add([this] { OnButtonPlayTaped(); });
}

void PlayCurrentItem::Start() {
  RefreshContent();
  // The callbacks hold this, so the subscriptions are kept and dropped in OnDestroy.
  subscriptions_.push_back(ShovelItemModel::Instance().actionCheckChanged.Subscribe([this] { RefreshContent(); }));
  subscriptions_.push_back(Levels().actionOpenLevelChanged.Subscribe([this] { RefreshContent(); }));
}

void PlayCurrentItem::OnDestroy() { subscriptions_.clear(); }

void PlayCurrentItem::RefreshContent() {
  if (engine::Node* c = content_.Get()) c->SetActive(!ShovelItemModel::Instance().IsChecked());
  if (auto* t = textLevelNumber.Get()) t->SetText(std::to_string(Levels().HighestPlayableLevel()));
}

void PlayCurrentItem::Play() {
  // The farm tutorial's sickle step comes first once it is due.
  if (FarmGuide::IsReadyUseSickle() && !FarmGuide::FinishUseSickle()) return;
  PlayUiEffect("button_taped");
  auto& levels = Levels();
  SystemPorting::SendProgress(3);
  // Sent on top of step 3, on each start made while exactly three levels are open.
  if (levels.OpenLevelsCount() == 3) SystemPorting::SendProgress(10);
  // The flag is set before the popup check, so this branch runs for the first game only.
  if (!FarmGuide::FinishPlayFirstGame()) {
    FarmGuide::SetFlag(FarmGuideFlags::kPlayFirstGame, true);
    ViewMapController::CheckPopUp();
  }
  levels.SetCurrentLevel(levels.OpenLevelsCount());
  auto& lives = LivesModel::Instance();
  // Unlimited time stands in for lives: 0 lives with time left still opens the pre-level panel.
  if (lives.CurrentLives() != 0 || lives.GetUnlimitedLeftTime() != 0) {
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
  } else {
    // The lives panel is told the level before it opens.
    UILives::openPlayLevel = levels.OpenLevelsCount();
    UIManager::Instance().OpenPanel(UIPanelType::UILives);
  }
}

// --- the pre-level panel ---

int UIPlay::GetTodayFreeBoosterVideoTimes() { return ReadInt(TodayKey()); }
void UIPlay::AddTodayFreeBoosterVideoTimes() { AddToCount(TodayKey()); }

void UIPlay::OnBind() {
  UIBasePanel::OnBind();
  textTitle_ = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  bottonPlay_ = Bind<engine::Node>("Frame/Content/ButtonPlay").GetHandle();
  bottonRetry_ = Bind<engine::Node>("Frame/Content/ButtonRetry").GetHandle();
  Bind<engine::Button>("Frame/Content/ButtonPlay").onClick.Add([this] { OnButtonPlayTaped(); });
  Bind<engine::Button>("Frame/Content/ButtonRetry").onClick.Add([this] { OnButtonRetryTaped(); });
  if (engine::Node* boosters = Find("Frame/Content/Boosters"))
    for (const auto& child : boosters->Children()) boosterItems_.push_back(child->GetHandle());
}

void UIPlay::OnEnter() {
  UIBasePanel::OnEnter();
  // All four conditions must hold: a retry, a video ready, at least 13 open levels and fewer than
  // 3 videos today, so a count of 2 still allows the third. Exactly one of the two buttons then
  // shows.
  const bool offer = isRetry && SystemNotify::Instance().isVideoReady && Levels().OpenLevelsCount() > retryLavel &&
                     GetTodayFreeBoosterVideoTimes() < kFreeBoosterVideosPerDay;
  if (engine::Node* b = bottonRetry_.Get()) b->SetActive(offer);
  if (engine::Node* b = bottonPlay_.Get()) b->SetActive(!offer);
  if (auto* t = textTitle_.Get())
    t->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(kLevelText)) + " " +
               std::to_string(Levels().CurrentLevel()));
  // OnBind collected every child of the booster row; the cast picks out the booster items and
  // passes over the rest.
  for (auto& item : boosterItems_)
    if (auto* b = dynamic_cast<BoosterItemSolitaireMatch*>(item.Get())) b->RefreshContent();
  // Cleared only after the offer is decided; left set, it would make the next ordinary opening
  // count as a retry.
  isRetry = false;
}

void UIPlay::OnButtonPlayTaped() {
  OnCloseAnimationFinshied();
  if (BottomViewsManager* views = BottomViewsManager::Instance())
    views->ChangeView(BottomViewType::ViewSolitairePyramid);
  QuestModel::Instance().NotifyQuestNewProgress(QuestType::PlayGames, 1);
}

// Only asks for the video: neither the view nor the day's count changes here.
void UIPlay::OnButtonRetryTaped() {
  OnCloseAnimationFinshied();
  SystemPorting::OpenVideoAd(VideoResquet::retry_add_booster);
}

}  // namespace fh::game
