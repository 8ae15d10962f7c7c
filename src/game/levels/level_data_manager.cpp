#include "game/levels/level_data_manager.hpp"

#include "engine/context.hpp"

namespace fh::game {

LevelDataManager::LevelDataManager() { SetCurrentLevel(1); }

int LevelDataManager::OpenLevelsCount() {
  const int stored = engine::Ctx().prefs->GetInt("open_level_count", 1);
  openLevels_ = stored >= 1 ? stored : 1;  // a damaged count never closes the first level
  return openLevels_;
}

void LevelDataManager::SetCurrentLevel(int level) {
  currentLevel_ = level;
  SetCurrentScore(0);
  currentMoves_ = 0;
  SetCurrentPoints(0);
}

void LevelDataManager::SetCurrentScore(int score) {
  currentScore_ = score;
  scoreChangeAction.Raise();
}

void LevelDataManager::SetCurrentMoves(int moves) {
  currentMoves_ = moves;
  movesChangeAction.Raise();
}

void LevelDataManager::SetCurrentPoints(int points) {
  currentPoints_ = points;
  pointsChangeAction.Raise();
}

}  // namespace fh::game
