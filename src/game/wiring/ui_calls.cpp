#include "game/wiring/ui_calls.hpp"

#include "game/promotion/bottom_ads.hpp"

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

}  // namespace fh::game::wiring
