/*
 * Keeps the running score, moves and points in memory, and the progress in the preference store
 * under a name or a name joined with a level. Setters for the running values store first and raise
 * after, so a handler reads the new value, and they raise even when nothing changed. Target scores
 * come from the board that `isPyrimad` selects, reading its level file when needed.
 */
#include "game/levels/level_data_manager.hpp"

#include <algorithm>

#include "game/core/stored_value.hpp"

namespace fh::game {
namespace {

// Saved progress is found by these names; changing one would leave what players have stored
// unread.
constexpr std::string_view kOpenLevels = "open_level_count";
constexpr std::string_view kStars = "LevelStar";
constexpr std::string_view kPassedFirst = "level_passed_first";
constexpr std::string_view kStarCollected = "level_star_collected_";
constexpr std::string_view kPlayTimes = "level_play_times";
constexpr std::string_view kWinTimes = "level_win_times";
constexpr int kMaxStars = 3;

}  // namespace

LevelDataManager::LevelDataManager() { SetCurrentLevel(1); }

void LevelDataManager::SetCurrentLevel(int level) {
  currentLevel_ = std::clamp(level, 1, levelIndexMax);
  // The level is already the new one when the score callback runs, but moves and points still
  // belong to the old one.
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

int LevelDataManager::GetLevelTargetScore(int level, int stars) {
  if (stars < 0 || stars > 2) return 0;
  if (isPyrimad) {
    // A returned error means failure, hence the 0. Success makes this level the live definition,
    // replacing the one read before.
    if (TryParsePyramidLevelXml(level)) return 0;
    return pyramid_.targetScores[static_cast<std::size_t>(stars)];
  }
  if (TryParseLevelXml(level)) return 0;
  // The pairs targets are entries 9, 10 and 11 for stars 0, 1 and 2.
  return pairs_.levelConfigs[static_cast<std::size_t>(stars) + 9];
}

int LevelDataManager::OpenLevelsCount() {
  const int stored = ReadCount(kOpenLevels, 1);
  openLevels_ = stored >= 1 ? stored : 1;  // a damaged count never closes the first level
  return openLevels_;
}

void LevelDataManager::SetOpenLevelsCount(int count) {
  openLevels_ = count;
  WriteInt(kOpenLevels, count);
}

// Winning level 500 stores 501 open levels; the cap is applied here and not to the stored count.
int LevelDataManager::HighestPlayableLevel() { return std::min(OpenLevelsCount(), levelIndexMax); }

void LevelDataManager::SetLevelStarCount(int level, int count) {
  count = std::clamp(count, 0, kMaxStars);
  // Only a better result is written, so a replay cannot lower the stars.
  if (GetLevelStarCount(level) < count) WriteInt(KeyOf(kStars, level), count);
  // With 5 levels open, finishing level 5 opens 6 and finishing level 3 changes nothing. The star
  // count plays no part, so 0 stars open the next level too.
  if (OpenLevelsCount() < level + 1) {
    SetOpenLevelsCount(level + 1);
    actionOpenLevelChanged.Raise();
  }
}

int LevelDataManager::GetLevelStarCount(int level) const { return ReadIndex(KeyOf(kStars, level), 0, 0, kMaxStars); }

bool LevelDataManager::IsPassedFirst(int level) const { return ReadInt(KeyOf(kPassedFirst, level)) == 1; }
void LevelDataManager::SetPassedFirst(int level) { WriteInt(KeyOf(kPassedFirst, level), 1); }

bool LevelDataManager::IsStarCollected(int levelIndex) const { return ReadInt(KeyOf(kStarCollected, levelIndex)) == 1; }
void LevelDataManager::SetStarCollected(int levelIndex) { WriteInt(KeyOf(kStarCollected, levelIndex), 1); }

int LevelDataManager::GetLevelPlayTimes(int level) const { return ReadCount(KeyOf(kPlayTimes, level)); }
void LevelDataManager::AddOneLevelPlayTimes(int level) { AddToCount(KeyOf(kPlayTimes, level)); }

int LevelDataManager::GetLevelWinTimes(int level) const { return ReadCount(KeyOf(kWinTimes, level)); }
void LevelDataManager::AddOneLevelWinTimes(int level) { AddToCount(KeyOf(kWinTimes, level)); }

int LevelDataManager::Version() const { return ReadInt("version", 0); }

}  // namespace fh::game
