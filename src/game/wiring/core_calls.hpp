// What the core asks of the subsystems built on top of it: the store panel when a charge is refused, the
// first-run grants of farm tools and boosters, the research bonus the farm's timers and prices take off, and
// the rewards and grants of the host's messages (SystemNotify): the panel a video reward opens and what the
// panels and models that offered the video or sold the product give.
//
// Each is a plain function, declared here with the core's own types and defined once, in core_calls.cpp, by
// a call into the subsystem that answers. Nothing installs them and nothing can leave them empty.
#pragma once
#include "game/core/system_porting.hpp"
#include "game/farm/research_type.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game::wiring {

void OpenStoreForRefusedCharge();      // a coin or gem charge was refused
void SetPickCount(int count);          // "pick_count"
void SetShovelCount(int count);        // "shovel_count"
void SetSickleCount(int count);        // "Sickle_count"
void AddBonusUndoBoosters(int count);  // counted, and marked as newly added
// The bonus percent of a research item at its stored level.
[[nodiscard]] float ResearchBonusPercent(ResearchType type, int item);

// Video rewards. A panel's reward is given by that panel when it is there, and is nothing otherwise.
void OpenPanelForReward(UIPanelType type);
void VideoWinDoublePoints();       // the won end-of-level panel doubles its points
void VideoFailedGetPoints();       // the failed end-of-level panel's claim
void VideoGetOneLife();            // the lives panel adds a life
void VideoDoubleIdleCash();        // the offline-earnings panel doubles its offer
void VideoDoubleOutputByRain();    // the rain panel adds rain time
[[nodiscard]] bool BoardIsLive();  // a level is being played on the board right now
void AddMovesToLevel(int moves);   // raises the current level's move counter
void AddThreeStockCards();         // three cards to the live board's stock, counted for the day and level
void CloseOutOfCardsPanel();       // closes that panel alone, at once, when it is open
void CountRetryVideo();            // today's count of retry videos
void CountGiftVideo();             // today's count of gift videos
void VideoMoreGemsChest();         // the gem chests panel allows one more chest

// Purchase grants.
void GrantStorePurchase(InAppPurchaseItem item);  // gems and bundles
void ClosePiggyBankPanel();                       // closes that panel alone, at once, when it shows
void GrantPiggyBank();
void GrantBeePack(int packIndex);  // 0 to 2

}  // namespace fh::game::wiring
