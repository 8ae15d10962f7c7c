// The two standing rewards of the quest panel: a gem chest after three won levels and a level chest after ten,
// with a day's win counter beside them. Every win counts, first or repeated, once more than 8 levels are open.
#pragma once
#include "game/core/base_singleton.hpp"

namespace fh::game {

class QuestPassLevelsModel : public BaseSingleton<QuestPassLevelsModel> {
 public:
  static constexpr int kFromOpenLevels = 8;  // the two counters count above this
  static constexpr int kThree = 3, kTen = 10;

  int indexLevels = 0;

  [[nodiscard]] int PassLevels3() const;
  void SetPassLevels3(int value);
  [[nodiscard]] int PassLevels10() const;
  void SetPassLevels10(int value);
  int IndexLevels();
  void SetIndexLevels(int value);
  [[nodiscard]] bool IsSameDay() const;
  [[nodiscard]] int GetDailyLeftTime() const;
  void SetCollected();
  [[nodiscard]] bool IsCollected() const;

  // The won-level flow: the day's, the three-win and the ten-win counters.
  void AddWin();

  // A collected ten-win chest not yet paid: the counter is 0 already, so the chest stays owed (across
  // restarts) until the chest panel pays it.
  [[nodiscard]] bool LevelChestOwed() const;
  void SetLevelChestOwed(bool owed);
  // Takes the ten-win reward: the counter to 0 and the chest owed; false below the target.
  bool CollectTen();
};

}  // namespace fh::game
