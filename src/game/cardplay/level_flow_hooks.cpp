/*
 * Builds the default set of hooks and holds the single live copy that callers read and owners
 * overwrite. The defaults look up levels, clock and stored values when they are called, not when
 * the set is built. Reset assigns a fresh set into the same object, so references from Live stay
 * valid but hooks put in by owners are lost.
 */
#include "game/cardplay/level_flow_hooks.hpp"

#include <string>

#include "game/core/core_hooks.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_setting.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

// Compared strictly: with 8 open levels only the day's counter moves, with 9 all three do.
constexpr int kPassCountersFromLevels = 8;  // the three- and ten-win counters count above this
constexpr int kDailyWinFromLevels = 10;
constexpr int kWeeklyRaceFromLevels = 18;

int OpenLevels() { return LevelDataManager::Instance().OpenLevelsCount(); }
bool NetworkTime() { return TimeManager::Exists() && TimeManager::Instance().isNetworkTimeReady; }
platform::CivilTime GameDay() { return platform::CivilFromTicks(Hooks().gameNow()); }

void AddPassLevelCounters() {
  // The day's wins start again on a new day of the game clock.
  const platform::CivilTime day = GameDay();
  // Cutting the time to midnight gives every win of one day the same value, so a plain inequality
  // detects a new day, also when the clock has gone back.
  const platform::Ticks dayStart = platform::TicksFromCivil(day.year, day.month, day.day, 0, 0, 0);
  if (ReadInstant("QuestPassLevelsTime") != dayStart) {
    WriteInt("QuestPassLevels", 0);
    WriteInstant("QuestPassLevelsTime", dayStart);
  }
  AddToCount("QuestPassLevels");
  if (OpenLevels() <= kPassCountersFromLevels) return;
  AddToCount("PassLevels3");
  AddToCount("PassLevels10");
}

// Test mode skips both the level and the network time condition.
bool DailyWinValid() { return GameSwitches::isTestMode || (OpenLevels() > kDailyWinFromLevels && NetworkTime()); }

// Fills every member, because calling an empty std::function throws.
LevelFlowHooks Neighbours() {
  LevelFlowHooks h;
  h.mapCheckPopUp = [] { ViewMapController::CheckPopUp(); };
  h.mapShowPlayAtEnd = [] { ViewMapController::shouldShowPlay = true; };
  h.notifyQuest = [](int, int) {};
  h.addPassLevelCounters = AddPassLevelCounters;
  h.dailyWinIsFirstWin = [] { return ReadInt("DailydayFirstWin") == 1; };
  h.dailyWinSetFirstWin = [](bool first) {
    if (DailyWinValid()) WriteInt("DailydayFirstWin", first ? 1 : 0);
  };
  h.dailyWinIsValid = DailyWinValid;
  // The sticker card belongs to the daily win; without it no sticker is ever due.
  h.dailyWinIsDailyFirstWin = [] { return false; };
  h.weeklyRaceIsValid = [] { return NetworkTime() && OpenLevels() > kWeeklyRaceFromLevels; };
  h.weeklyRaceNotifyPassNewLevel = [] {
    const platform::CivilTime day = GameDay();
    // Integer division groups the days of the year by seven: day 13 gives 1 and day 14 gives 2,
    // which starts a separate count under a new key.
    const std::string key =
        "user_weekly_level_passed_" + std::to_string(day.year) + "_" + std::to_string(day.dayOfYear / 7);
    AddToCount(key);
  };
  h.winMovesWheelIsValid = [] { return false; };
  h.winMovesWheelNextSpin = [] { return 0; };
  // Drops the callback and returns a default subscription, so callers can hold it but are never
  // called back.
  h.subscribeWinMovesWheel = [](std::function<void()>) { return Action<>::Subscription(); };
  h.farmTotalOutput = [] { return BigNum(0.0f); };
  h.farmGuideFlag = [](const char* key) { return ReadInt(key) == 1; };
  h.setFarmGuideFlag = [](const char* key, bool on) { WriteInt(key, on ? 1 : 0); };
  h.prepareSettingsInLevel = [] { UISetting::currentType = BottomViewType::ViewSolitairePyramid; };
  return h;
}

}  // namespace

LevelFlowHooks& LevelFlowHooks::Live() {
  static LevelFlowHooks hooks = Neighbours();
  return hooks;
}

void LevelFlowHooks::Reset() { Live() = Neighbours(); }

}  // namespace fh::game
