/*
 * Ties the names used in templates to the node classes of the event panels and their items.
 */
#include "game/events/event_classes.hpp"

#include "game/events/reward_card.hpp"
#include "game/events/ui_daily_login.hpp"
#include "game/events/ui_daily_win.hpp"
#include "game/events/ui_quest.hpp"
#include "game/events/ui_weekly_race.hpp"

namespace fh::game {

// The strings are what a template refers to, so they must stay in step with the templates. Two
// differ from their class: UIQuest creates a plain UIBasePanel, and RewardItem creates Rewards.
void RegisterEventClasses(engine::Templates& t) {
  t.Register<UIDailyLogin>("UIDailyLogin");
  t.Register<UIDailyWin>("UIDailyWin");
  t.Register<UIDailyWinEnd>("UIDailyWinEnd");
  t.Register<UIRewardsOpen>("UIRewardsOpen");
  t.Register<UIWeeklyRace>("UIWeeklyRace");
  t.Register<UIDoublePoints>("UIDoublePoints");
  t.Register<UIBasePanel>("UIQuest");
  t.Register<QuestItem>("QuestItem");
  t.Register<QuestPassLevels>("QuestPassLevels");
  t.Register<ItemQuestMap>("ItemQuestMap");
  t.Register<ItemWeeklyRaceMap>("ItemWeeklyRaceMap");
  t.Register<QuestItemsInLosePanel>("QuestItemsInLosePanel");
  t.Register<Rewards>("RewardItem");
}

}  // namespace fh::game
