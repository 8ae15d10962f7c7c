#include "game/events/event_hooks.hpp"

#include "game/cardplay/level_flow_hooks.hpp"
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
  LevelFlowHooks& flow = LevelFlowHooks::Live();
  flow.notifyQuest = [](int type, int amount) {
    if (type < 0 || type >= kQuestTypeCount) return;
    QuestModel::Instance().NotifyQuestNewProgress(static_cast<QuestType>(type), amount);
  };
  flow.addPassLevelCounters = [] {
    QuestPassLevelsModel::Instance().AddWin();
    UpToTheSkyModel::Instance().NotifyLevelPass(true);
  };
  flow.dailyWinIsFirstWin = [] { return DailyWinModel::Instance().IsFirstWin(); };
  flow.dailyWinSetFirstWin = [](bool win) { DailyWinModel::Instance().SetFirstWin(win); };
  flow.dailyWinIsValid = [] { return DailyWinModel::Instance().IsValid(); };
  flow.dailyWinIsDailyFirstWin = [] { return DailyWinModel::Instance().IsDailyFirstWin(); };
  flow.weeklyRaceIsValid = [] { return WeeklyRaceModel::Instance().IsValid(); };
  flow.weeklyRaceNotifyPassNewLevel = [] { WeeklyRaceModel::Instance().NotifyPassNewLevel(); };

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
  // The three-win reward opens the free rewards' gem chests, once that panel is there.
  QuestPassLevels::openGemsChests = [] {
    UIManager& ui = UIManager::Instance();
    ui.OpenPanel(UIPanelType::UIGemsTreasueBox);
    return ui.IsOpen(UIPanelType::UIGemsTreasueBox);
  };
  UIChestOpen::passPaid = [] { QuestPassLevelsModel::Instance().SetLevelChestOwed(false); };
  map.dailyWinPrepare = [] { UIDailyWin::isGetDailyWin = DailyWinModel::Instance().IsFirstWin(); };
}

}  // namespace fh::game
