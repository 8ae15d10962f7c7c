/*
 * Answers the pop-up chain's questions and carries out its steps, each through the model or panel
 * that owns the row. A Due question only reports, and a separate step acts on it, as ShowIdleSeeds
 * does for IdleSeedsDue. An Opened question may open a panel just by being asked, so it must not
 * be used as a mere test.
 */
#include "game/wiring/map_calls.hpp"

#include "game/cardplay/view_finish_controller.hpp"
#include "game/economy/all_packs_model.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/events/daily_login_model.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/quest_pass_levels_model.hpp"
#include "game/events/ui_daily_win.hpp"
#include "game/events/up_to_the_sky_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/promotion/ui_big_ad.hpp"

namespace fh::game::wiring {

// An answer of 0 already counts as a pack; only a negative one means none.
bool OfferPackOpened() { return AllPacksModel::Instance().CheckAllPack() >= 0; }
bool BoosterGiftDue() { return UIBoosterReceived::IsValid(); }
void AskUpToTheSky() { (void)UpToTheSkyTryToShow(); }
bool DailyLoginDue() { return DailyLoginModel::Instance().IsDue(); }

bool DailyWinDue() {
  DailyWinModel& win = DailyWinModel::Instance();
  // Rewards of a claimed card that were never paid come first: the card panel offers them again.
  if (win.RewardsOwed()) return true;
  return win.IsValid() && win.IsDailyFirstWin();
}

void PrepareDailyWin() { UIDailyWin::isGetDailyWin = DailyWinModel::Instance().IsFirstWin(); }

bool BigAdOpened() { return UIBigAd::TryToShow(false); }
// Due while either step is unfinished, so it turns false only once both are done.
bool FarmFirstStepsDue() { return !FarmGuide::FinishFirstOpen() || !FarmGuide::FinishPlayFirstGame(); }

bool IdleSeedsDue() {
  const FarmLandItems* items = FarmLandItems::Instance();
  return items && items->shouldShowIdleSeed;
}

void ShowIdleSeeds() {
  // Does not look at shouldShowIdleSeed again; the caller is expected to have asked IdleSeedsDue.
  if (FarmLandItems* items = FarmLandItems::Instance()) items->ShowIdleSeed();
}

bool FarmSickleDue() { return FarmGuide::IsReadyUseSickle() && !FarmGuide::FinishUseSickle(); }
void CheckFarmGuide() { FarmGuide::CheckGuideIfAny(); }

void RememberLevelForLives(int level) { UILives::openPlayLevel = level; }
// Hands out the model's own action by reference, so listeners added through it are attached to the
// model itself.
Action<>& ShovelCheckChanged() { return ShovelItemModel::Instance().actionCheckChanged; }
bool ShovelChecked() { return ShovelItemModel::Instance().IsChecked(); }

void LevelUpLeavesWinQueue() { ViewFinishController::RemoveWinPanels(UIPanelType::UILevelUp); }
void TenWinChestPaid() { QuestPassLevelsModel::Instance().SetLevelChestOwed(false); }

}  // namespace fh::game::wiring
