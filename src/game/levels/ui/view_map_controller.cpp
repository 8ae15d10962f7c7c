/*
 * Runs what happens when a map comes up: the showing is counted, taps are let through and, after a
 * short delay, CheckPopUp looks for the one thing to show next. Its rows stand in order of
 * priority, and the first that is due ends the run. Panels marked with shouldCheckPopUp bring the
 * chain back when they close, so several due items appear one after another. The play panel comes
 * last and waits, through shouldShowPlay, until nothing else claims the run.
 */
#include "game/levels/ui/view_map_controller.hpp"

#include "engine/world.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/lives_model.hpp"
#include "game/events/item_rate_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/map_farm.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_tips.hpp"
#include "game/wiring/map_calls.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kEnterMapTimes = "enter_map_times";

void Mark(UIPanelType type) {
  // The mark is set on the panel object, so it has no effect while the manager has no such panel.
  if (UIBasePanel* panel = UIManager::Instance().GetPanel(type)) panel->shouldCheckPopUp = true;
}

void OpenMarked(UIPanelType type) {
  // Opened first, so that there is a panel for Mark to find.
  UIManager::Instance().OpenPanel(type);
  Mark(type);
}

BottomViewType CurrentView() {
  const BottomViewsManager* views = BottomViewsManager::Instance();
  // Without a views manager the answer matches no map, and the farm rows are skipped.
  return views ? views->currentType : BottomViewType::InValid;
}

// Rows 7a to 7f: what the farm map alone may show. True when a row was due (the run ends there).
bool FarmRows() {
  if (!ViewMapController::hasShowBigAd && wiring::BigAdOpened()) {
    // Holds until the next map showing, where OnEnable clears it; otherwise each further run would
    // stop at this row again.
    ViewMapController::hasShowBigAd = true;
    Mark(UIPanelType::UIBigAd);
    return true;
  }
  if (wiring::FarmFirstStepsDue()) {
    wiring::CheckFarmGuide();
    return true;
  }
  if (wiring::IdleSeedsDue()) {
    wiring::ShowIdleSeeds();
    Mark(UIPanelType::UIIdleSeeds);
    return true;
  }
  // The farm may not exist yet, so it is tested before its flag is read.
  if (MapFarm* farm = MapFarm::Instance(); farm && farm->shouldShowStars) {
    farm->ShowStars();
    return true;
  }
  if (wiring::FarmSickleDue()) {
    wiring::CheckFarmGuide();
    return true;
  }
  return false;
}

}  // namespace

int ViewMapController::EnterMapTimes() { return ReadCount(kEnterMapTimes); }
void ViewMapController::SetEnterMapTimes(int times) { WriteInt(kEnterMapTimes, times); }

// Each return leaves the later rows for another run, so moving a row changes its priority. A new
// row must return once it has shown something, or two panels could open in one run.
void ViewMapController::CheckPopUp() {
  const int open = LevelDataManager::Instance().OpenLevelsCount();

  // The call has already opened the pack panel, so it is only marked here.
  if (wiring::OfferPackOpened()) return Mark(UIPanelType::UIAllPacks);
  if (wiring::BoosterGiftDue()) return OpenMarked(UIPanelType::UIBoosterReceived);
  // Does not end the run: the rows below are still checked.
  wiring::AskUpToTheSky();
  if (wiring::DailyLoginDue()) return OpenMarked(UIPanelType::UIDailyLogin);
  if (wiring::DailyWinDue()) {
    // Comes before the opening so the panel finds its data ready.
    wiring::PrepareDailyWin();
    return OpenMarked(UIPanelType::UIDailyWin);
  }
  if (ItemRateModel::ShouldRateUIPopUp(open)) {
    UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);  // runs the chain after every close by itself
    // Records that the question was put at this number of open levels.
    ItemRateModel::SetRateUIHasPopUp(open);
    return;
  }
  // With no farm row due, the run goes on to the play panel, as it does on the other views.
  if (CurrentView() == BottomViewType::ViewMapFarm && FarmRows()) return;

  if (!shouldShowPlay) return;
  if (OnlyOneGuide::count != 0) return;  // a tutorial pointer shows: a later run opens it
  // Over a board in play the level must not change; the next map showing opens the panel.
  if (CurrentView() == BottomViewType::ViewSolitairePyramid) return;
  // Cleared only here, past the checks above: a run stopped by a tutorial pointer or a board in
  // play keeps the request for later.
  shouldShowPlay = false;
  OpenPlayForLevel(open, false);
}

void OpenPlayForLevel(int level, bool rememberForLives) {
  LevelDataManager::Instance().SetCurrentLevel(level);  // never above the last level with a file
  LivesModel& lives = LivesModel::Instance();
  // Unlimited time counts as having lives: 0 lives with time left still opens the play panel. Only
  // when both are 0 does the lives panel open instead.
  if (lives.CurrentLives() != 0 || lives.GetUnlimitedLeftTime() != 0) {
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
    return;
  }
  // The level is read back, not taken from the argument, because setting it may have lowered it.
  if (rememberForLives) wiring::RememberLevelForLives(LevelDataManager::Instance().CurrentLevel());
  UIManager::Instance().OpenPanel(UIPanelType::UILives);
}

void ViewMapController::OnBind() {
  BottomViewController::OnBind();
  buttonBlocking = Bind<engine::Node>("ButtonBlocking").GetHandle();
}

void ViewMapController::SetTapable(bool isTapable) {
  // The blocking layer lies over the view and catches taps, so it is active exactly when the view
  // is not tapable.
  if (engine::Node* blocking = buttonBlocking.Get()) blocking->SetActive(!isTapable);
}

bool ViewMapController::Tapable() const {
  const engine::Node* blocking = buttonBlocking.Get();
  // A view without a blocking layer has nothing to stop taps.
  return !blocking || !blocking->ActiveSelf();
}

void ViewMapController::ShevelCheckChanged() {
  const bool checked = wiring::ShovelChecked();
  if (engine::Animator* a = animator.Get()) a->SetTrigger(checked ? "shevel_checked" : "shevel_unchecked");
}

ViewMapController* ViewMapController::Shown() {
  BottomViewsManager* views = BottomViewsManager::Instance();
  if (!views) return nullptr;
  if (views->currentType != BottomViewType::ViewMap && views->currentType != BottomViewType::ViewMapFarm)
    return nullptr;
  // The cast gives null when the view is missing or of another type, so callers must test the
  // result.
  return dynamic_cast<ViewMapController*>(views->View(views->currentType));
}

// The view's own showing runs before its children's (the level map's star flight raises the blocking layer
// in its own showing, after this has put it away).
void ViewMapController::OnEnable() {
  Init();
  SetTapable(true);
  auto self = HandleAs<ViewMapController>();
  shovel_ = wiring::ShovelCheckChanged().Subscribe([self] {
    if (ViewMapController* view = self.Get()) view->ShevelCheckChanged();
  });
  // Stops at the largest value instead of overflowing.
  SetEnterMapTimes(SaturatingAdd(EnterMapTimes(), 1));
  hasShowBigAd = false;
  auto& world = engine::World::Current();
  // A map shown again before the delay has passed starts it afresh, so only one first check is
  // pending.
  if (delayCheck_) world.CancelInvoke(delayCheck_);
  delayCheck_ = world.Invoke(*this, kFirstCheckDelay, [] { CheckPopUp(); });
  SystemPorting::SendProgress(kFunnelMapShown);
}

// OnEnable subscribes anew at each showing, and a hidden map must not react to the shovel.
void ViewMapController::OnDisable() { shovel_.Reset(); }

void ViewMapController::Update(float) {
  if (!engine::World::Current().BackPressedThisFrame()) return;
  // While a panel shows, Back is not the map's to answer.
  if (UIManager::Instance().HasPanelShowing()) return;
  UISetting::currentType = BottomViewType::ViewMapFarm;
  UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

}  // namespace fh::game
