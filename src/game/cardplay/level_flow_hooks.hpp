// Where the screens around a level reach parts of the game that stand beside them: the maps' pop-up chain,
// the quests, the daily win, the weekly race, the farm's output and tutorial, the settings panel and the
// win-moves wheel. Each member starts as the neighbour itself where it stands (the maps' chain, the settings
// panel) or as the least working version of it (the daily win, the weekly race, the pass-level counters and
// the tutorial flags keep their own preferences; the farm's output is 0, no quest counts, the wheel is never
// available) until the owner puts in its own.
#pragma once
#include <functional>

#include "game/core/action.hpp"
#include "game/core/big_num.hpp"

namespace fh::game {

struct LevelFlowHooks {
  // The maps: run their pop-up chain now; ask it to end with the pre-level panel.
  std::function<void()> mapCheckPopUp;
  std::function<void()> mapShowPlayAtEnd;

  // Events.
  std::function<void(int questType, int amount)> notifyQuest;
  std::function<void()> addPassLevelCounters;  // the day's, the three-win and the ten-win counters
  std::function<bool()> dailyWinIsFirstWin;
  std::function<void(bool)> dailyWinSetFirstWin;
  std::function<bool()> dailyWinIsValid;
  std::function<bool()> dailyWinIsDailyFirstWin;
  std::function<bool()> weeklyRaceIsValid;
  std::function<void()> weeklyRaceNotifyPassNewLevel;
  std::function<bool()> winMovesWheelIsValid;
  std::function<int()> winMovesWheelNextSpin;  // seconds to the next free spin
  // Calls back on every change of the wheel's state, its countdown's seconds included, while the subscription
  // is held.
  std::function<Action<>::Subscription(std::function<void()>)> subscribeWinMovesWheel;

  // The farm.
  std::function<BigNum()> farmTotalOutput;  // the cash of one production cycle of all opened plots
  std::function<bool(const char* key)> farmGuideFlag;
  std::function<void(const char* key, bool)> setFarmGuideFlag;

  // The settings panel opened from a level (it leads on to the quit panel).
  std::function<void()> prepareSettingsInLevel;

  static LevelFlowHooks& Live();
  static void Reset();
};

// The quest goals these screens report.
inline constexpr int kQuestPlayGames = 8;
inline constexpr int kQuestWinGames = 9;

// The farm tutorial's flags.
inline constexpr const char* kGuideFirstOpen = "guide_first_open";
inline constexpr const char* kGuidePlayFirstGame = "guide_play_first_game";
inline constexpr const char* kGuideSickleReady = "guide_use_sickle_ready";
inline constexpr const char* kGuideUseSickle = "guide_use_sickle";

}  // namespace fh::game
