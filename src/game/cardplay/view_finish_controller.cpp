/*
 * Runs the chain of panels after a won level through static flags, so a closing panel can advance
 * it without holding a controller. CheckPopUp opens one due pop-up per call and sets that pop-up's
 * flag first; when none is due it opens the end panel. The win-panel queue is separate from this
 * chain: its front is the panel opened last by the queue, and removing the front opens the next.
 */
#include "game/cardplay/view_finish_controller.hpp"

#include <algorithm>

#include "engine/tween.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/weekly_race_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

// Passing over a panel re-enters CheckPopUp from inside itself. This ends because each caller sets
// its checked flag before calling, so the same step cannot be chosen twice.
void OpenMarked(UIPanelType type) {
  UIManager& ui = UIManager::Instance();
  ui.OpenPanel(type);
  if (UIBasePanel* panel = ui.GetPanel(type); panel && ui.IsOpen(type)) {
    panel->shouldCheckPopUp = true;
    return;
  }
  // A member that cannot show yet is passed over, so the chain still reaches the end panel.
  ViewFinishController::CheckPopUp();
}

}  // namespace

void ViewFinishController::ResetStatics() {
  isWeeklyChecked = isNewBoosterChecked = isDailyWinEndChecked = isNameInputChecked = false;
  listWinOpenPanels.clear();
}

// The name-input flag is left alone here, unlike in ResetStatics, so enabling the view again does
// not offer that panel a second time.
void ViewFinishController::OnEnable() {
  isWeeklyChecked = false;
  isNewBoosterChecked = false;
  isDailyWinEndChecked = false;
}

void ViewFinishController::OnDisable() { listWinOpenPanels.clear(); }

void ViewFinishController::CheckPopUp() {
  const int booster = BoosterModel::Instance().GetNewBooster();
  if (booster != -1 && !isNewBoosterChecked) {
    isNewBoosterChecked = true;
    // Set before the panel opens, so the type is already in place when the panel starts.
    UIBoosterUnlock::boosterType = static_cast<BoosterType>(booster);
    OpenMarked(UIPanelType::UIBoosterUnlock);
    return;
  }
  // The test is for equality: with seven levels open this step is skipped, even if the name panel
  // was never shown.
  if (LevelDataManager::Instance().OpenLevelsCount() == kNameInputOpenLevels && !isNameInputChecked) {
    isNameInputChecked = true;
    OpenMarked(UIPanelType::UINameInput);
    return;
  }
  if (WeeklyRaceModel::Instance().IsValid() && !isWeeklyChecked) {
    isWeeklyChecked = true;
    OpenMarked(UIPanelType::UIWeeklyRace);
    return;
  }
  if (DailyWinModel& daily = DailyWinModel::Instance();
      !isDailyWinEndChecked && daily.IsValid() && daily.IsDailyFirstWin()) {
    isDailyWinEndChecked = true;
    OpenMarked(UIPanelType::UIDailyWinEnd);
    return;
  }
  UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
}

// Only the first entry opens at once. With A and then B added, A opens and B waits until
// RemoveWinPanels(A). A type added twice is queued twice.
void ViewFinishController::AddWinPanels(UIPanelType type) {
  listWinOpenPanels.push_back(type);
  if (listWinOpenPanels.size() == 1) UIManager::Instance().OpenPanel(type);
}

void ViewFinishController::RemoveWinPanels(UIPanelType type) {
  auto it = std::find(listWinOpenPanels.begin(), listWinOpenPanels.end(), type);
  if (it == listWinOpenPanels.end()) return;
  // Worked out before the erase, which invalidates the iterator. Removing a waiting panel opens
  // nothing, since the front one is still on show.
  const bool wasFirst = it == listWinOpenPanels.begin();
  listWinOpenPanels.erase(it);
  if (wasFirst && !listWinOpenPanels.empty()) UIManager::Instance().OpenPanel(listWinOpenPanels.front());
}

// --- the celebrations ---

void UIPassedFirst::OnEnter() {
  UIBasePanel::OnEnter();
  PlayUiEffect("pass_first");
}

void UIPassedFirst::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  ViewFinishController::CheckPopUp();
}

void UILevelCompleted::OnBind() {
  UIBasePanel::OnBind();
  if (auto* skip = FindAs<engine::Button>("Content/ButtonFinish")) skip->onClick.Add([this] { OnButtonFinishTaped(); });
}

void UILevelCompleted::OnEnter() {
  UIBasePanel::OnEnter();
  // A tap in an earlier showing may have left the fast speed in place.
  speed_ = 1.0f;
  StartRoutine(Play());
}

engine::Routine UILevelCompleted::Play() {
  float t = 0.0f;
  bool fireworks = false;
  while (t < kShowSeconds) {
    co_await engine::NextFrame{};
    // Time is scaled, so a tap shortens only what is left: after 1.0 s at normal speed, the
    // remaining 1.6 s pass in about 0.27 s. The fireworks check follows the step, so one long
    // frame past both limits still plays them.
    t += engine::World::Current().DeltaTime() * speed_;
    if (!fireworks && t >= kFireworksAt) {
      fireworks = true;
      PlayUiEffect("wonderful_firework");
    }
  }
  OnCloseAnimationFinshied();
}

void UILevelCompleted::OnButtonFinishTaped() { speed_ = kFastSpeed; }

void UILevelCompleted::OnCloseAnimationFinshied() {
  // A call while the panel is inactive must not advance the chain.
  if (!isActive) return;
  UIBasePanel::OnCloseAnimationFinshied();
  ViewFinishController::CheckPopUp();
}

}  // namespace fh::game
