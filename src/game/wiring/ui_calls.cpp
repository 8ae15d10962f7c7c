/*
 * Forwards the panels' requests to the map, finish and promotion code. The strip and the ad
 * manager may be absent, so both are tested before use; the other calls are static.
 */
#include "game/wiring/ui_calls.hpp"

#include "game/cardplay/view_finish_controller.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/bottom_ads.hpp"
#include "game/promotion/ui_big_ad.hpp"

namespace fh::game::wiring {

void ShowBottomAds(bool show) {
  BottomAds* strip = BottomAds::Instance();
  if (!strip) return;
  if (show) {
    strip->Show();
  } else {
    strip->Hide();
  }
}

void CheckMapPopUp() { ViewMapController::CheckPopUp(); }

void CheckFinishPopUp() { ViewFinishController::CheckPopUp(); }

bool TryShowBigAd(bool isShowExit) { return UIBigAd::TryToShow(isShowExit); }

int MoreGameCount() { return AdManager::moreGameCount; }

std::vector<std::string> LeftAdUrl() {
  const AdManager* manager = AdManager::Instance();
  // Returns a copy, so the caller's list does not change when the manager's own does.
  return manager ? manager->leftAdUrl : std::vector<std::string>{};
}

}  // namespace fh::game::wiring
