// The level service, as far as the application core needs it: the open-levels count and the level in play
// with its running score, moves and points.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class LevelDataManager : public BaseSingleton<LevelDataManager> {
 public:
  LevelDataManager();

  // The number of open levels, "open_level_count" (1 when nothing is stored).
  [[nodiscard]] int OpenLevelsCount();
  [[nodiscard]] int CurrentLevel() const { return currentLevel_; }
  // Setting the level in play clears its running score, moves and points.
  void SetCurrentLevel(int level);
  [[nodiscard]] int CurrentScore() const { return currentScore_; }
  void SetCurrentScore(int score);
  [[nodiscard]] int CurrentMoves() const { return currentMoves_; }
  void SetCurrentMoves(int moves);
  [[nodiscard]] int CurrentPoints() const { return currentPoints_; }
  void SetCurrentPoints(int points);

  Action<> scoreChangeAction;
  Action<> movesChangeAction;
  Action<> pointsChangeAction;

 private:
  int openLevels_ = 1;
  int currentLevel_ = 1;
  int currentScore_ = 0;
  int currentMoves_ = 0;
  int currentPoints_ = 0;
};

}  // namespace fh::game
