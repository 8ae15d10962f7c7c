// What the panels' shell asks of the promotions above it: the bottom promotion strip that shows while a panel
// is open. Defined once, in ui_calls.cpp.
#pragma once

namespace fh::game::wiring {

void ShowBottomAds(bool show);  // nothing while the strip is not in the scene

}  // namespace fh::game::wiring
