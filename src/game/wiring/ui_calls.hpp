// What the panels' shell asks of the subsystems above it: the bottom promotion strip that shows while a panel
// is open, the two pop-up chains the settings, rating and name panels close back into, and the promotions the
// settings panel shows. Defined once, in ui_calls.cpp.
#pragma once
#include <string>
#include <vector>

namespace fh::game::wiring {

void ShowBottomAds(bool show);                       // nothing while the strip is not in the scene
void CheckMapPopUp();                                // the map views' pop-up chain
void CheckFinishPopUp();                             // the post-level view's pop-up chain
[[nodiscard]] bool TryShowBigAd(bool isShowExit);    // offers the full-screen promotion; true when it opened
[[nodiscard]] int MoreGameCount();                   // promoted games in the more-games lists not yet tapped
[[nodiscard]] std::vector<std::string> LeftAdUrl();  // the side promotion's store links, in order; none unloaded

}  // namespace fh::game::wiring
