/*
 * Fills the maps' hooks with small functions that ask the event models whether a pop-up is due.
 * Each looks up its model when called, so installing the hooks touches no model, and installing
 * them again just replaces the same entries.
 */
#include "game/events/event_hooks.hpp"

#include "game/events/daily_login_model.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/quest_model.hpp"
#include "game/events/quest_pass_levels_model.hpp"
#include "game/events/ui_daily_win.hpp"
#include "game/events/ui_power_ups.hpp"
#include "game/events/ui_quest.hpp"
#include "game/events/up_to_the_sky_model.hpp"
#include "game/events/weekly_race_model.hpp"
#include "game/levels/ui/ui_chest_open.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {

void InstallEventHooks() {
  MapHooks& map = MapHooks::Live();
  map.upToTheSky = [] { (void)UpToTheSkyTryToShow(); };
  map.dailyLoginDue = [] { return DailyLoginModel::Instance().IsDue(); };
  map.dailyWinDue = [] {
    DailyWinModel& win = DailyWinModel::Instance();
    // Rewards of a claimed card that were never paid come first: the card panel offers them again.
    if (win.RewardsOwed()) return true;
    // More than a question: IsDailyFirstWin may also empty an overfull card or one from another
    // year.
    return win.IsValid() && win.IsDailyFirstWin();
  };
  // Hands the current win flag to the card panel through its static member.
  map.dailyWinPrepare = [] { UIDailyWin::isGetDailyWin = DailyWinModel::Instance().IsFirstWin(); };
}

}  // namespace fh::game
