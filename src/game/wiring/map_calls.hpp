// What the maps and their panels ask of the subsystems above them: the rows of the pop-up chain that the
// offer packs, the events, the promotions and the farm own, the level the lives panel keeps for after a life
// is back, the farm's shovel mode, the level-up panel leaving the finish view's queue of win panels, and the
// ten-win reward's debt paid. Defined once, in map_calls.cpp.
#pragma once
#include "game/core/action.hpp"

namespace fh::game::wiring {

// The chain's rows, in its order. A "Due" answers whether its row is due now; an "Opened" opens its panel
// itself when it is due and answers whether it did.
[[nodiscard]] bool OfferPackOpened();
[[nodiscard]] bool BoosterGiftDue();  // the booster gift's panel
void AskUpToTheSky();                 // asked on every run, never opens anything
[[nodiscard]] bool DailyLoginDue();
[[nodiscard]] bool DailyWinDue();  // also when the rewards of a claimed card were never paid
void PrepareDailyWin();            // what the daily-win panel shows
// The farm map's rows.
[[nodiscard]] bool BigAdOpened();  // the full-screen promotion
[[nodiscard]] bool FarmFirstStepsDue();
[[nodiscard]] bool IdleSeedsDue();  // the offline earnings
void ShowIdleSeeds();
[[nodiscard]] bool FarmSickleDue();
void CheckFarmGuide();  // shows the farm tutorial's step that is due

// The level the lives panel opens the pre-level panel for once a life is back.
void RememberLevelForLives(int level);
// The farm's shovel (upgrade) mode: raised when it changes, and whether it is on.
[[nodiscard]] Action<>& ShovelCheckChanged();
[[nodiscard]] bool ShovelChecked();

void LevelUpLeavesWinQueue();
void TenWinChestPaid();  // clears the debt of the ten-win reward

}  // namespace fh::game::wiring
