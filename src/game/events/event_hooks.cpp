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
  // The power-ups hub's entries of the calendar, the daily win and the timed challenge.
  PowerUpsHooks& hub = PowerUpsHooks::Live();
  hub.dailyWinIsValid = [] { return DailyWinModel::Instance().IsValid(); };
  hub.dailyWinIsCollectSticker = [] { return DailyWinModel::Instance().IsCollectSticker(); };
  hub.dailyWinFirstWinCount = [] { return DailyWinModel::Instance().GetFirsrtWinCount(); };
  hub.openDailyWin = [] {
    UIDailyWin::isGetDailyWin = DailyWinModel::Instance().IsFirstWin();
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyWin);
  };
  hub.dailyLoginGetDailyDay = [] { (void)DailyLoginModel::Instance().GetDailyDay(); };
  hub.dailyLoginIsValid = [] { return DailyLoginModel::Instance().IsValid(); };
  hub.dailyLoginIsShow = [] { return DailyLoginModel::Instance().isShowDailyLogin; };
  hub.upToTheSkyLeftTime = [] { return UpToTheSkyModel::Instance().GetLeftTime(); };

  MapHooks& map = MapHooks::Live();
  map.upToTheSky = [] { (void)UpToTheSkyTryToShow(); };
  map.dailyLoginDue = [] { return DailyLoginModel::Instance().IsDue(); };
  map.dailyWinDue = [] {
    DailyWinModel& win = DailyWinModel::Instance();
    // Rewards of a claimed card that were never paid come first: the card panel offers them again.
    if (win.RewardsOwed()) return true;
    return win.IsValid() && win.IsDailyFirstWin();
  };
  map.dailyWinPrepare = [] { UIDailyWin::isGetDailyWin = DailyWinModel::Instance().IsFirstWin(); };
}

}  // namespace fh::game
