// The level service: the level in play with its running score, moves and points; the player's progress
// through the levels (open levels, best stars, first-attempt wins, collected stars, play and win counts), kept
// in the preference store and read on every query; and the parsed level definitions of both board modes with
// the deals made from them.
//
// A level that cannot be read (no file, or a file that breaks its dialect's rules) is reported as a LevelError;
// the parsed values, the deal and the progress stay exactly as they were.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "game/cardplay/card_model.hpp"
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/levels/level_file.hpp"
#include "game/levels/pairs_level.hpp"
#include "game/levels/pyramid_level.hpp"

namespace fh::game {

class LevelDataManager : public BaseSingleton<LevelDataManager> {
 public:
  LevelDataManager();

  // The highest level with a file. More levels can be open than this; the level played is at most this one.
  static constexpr int levelIndexMax = 500;

  // --- The level in play (not stored) ---
  [[nodiscard]] int CurrentLevel() const { return currentLevel_; }
  // Makes a level current, at most levelIndexMax and at least 1, and clears its running score, moves and
  // points (raising the score and points callbacks, not the moves one).
  void SetCurrentLevel(int level);
  [[nodiscard]] int CurrentScore() const { return currentScore_; }
  void SetCurrentScore(int score);
  [[nodiscard]] int CurrentMoves() const { return currentMoves_; }
  void SetCurrentMoves(int moves);
  [[nodiscard]] int CurrentPoints() const { return currentPoints_; }
  void SetCurrentPoints(int points);
  // Seconds the heads-up display counts down.
  [[nodiscard]] int GetLevelLimitedTime(int /*level*/) const { return 120; }
  // The score for stars + 1 stars (stars 0 to 2); 0 when the level cannot be read or stars is outside 0 to 2.
  [[nodiscard]] int GetLevelTargetScore(int level, int stars);

  Action<> scoreChangeAction;
  Action<> movesChangeAction;
  Action<> pointsChangeAction;

  // --- Open levels ---
  // "open_level_count", at least 1.
  [[nodiscard]] int OpenLevelsCount();
  void SetOpenLevelsCount(int count);
  // The highest open level that can be played: the open count, at most levelIndexMax.
  [[nodiscard]] int HighestPlayableLevel();
  Action<> actionOpenLevelChanged;  // a win opened one more level

  // --- Per-level progress ---
  // Keeps the best star count (0 to 3) and opens the next level when this was the highest open one.
  void SetLevelStarCount(int level, int count);
  [[nodiscard]] int GetLevelStarCount(int level) const;
  [[nodiscard]] bool IsPassedFirst(int level) const;
  void SetPassedFirst(int level);
  [[nodiscard]] bool IsStarCollected(int levelIndex) const;
  void SetStarCollected(int levelIndex);
  [[nodiscard]] int GetLevelPlayTimes(int level) const;
  void AddOneLevelPlayTimes(int level);
  [[nodiscard]] int GetLevelWinTimes(int level) const;
  void AddOneLevelWinTimes(int level);

  // --- Level definitions and deals ---
  bool isPyrimad = true;  // the tri-peaks board is the one in play
  LevelSource levelSource = AssetLevelSource();

  // Tri-peaks: reads the level unless it is the one this reader read last.
  std::optional<LevelError> TryParsePyramidLevelXml(int level);
  // Reads the level and deals it afresh into talbleCardList and handCardList, then raises
  // actionPyrimadParseFinish. On an error nothing changes and nothing is raised.
  std::optional<LevelError> GenaratePyramidLevelData(int level);
  // A fresh random stock card at the level's scale.
  [[nodiscard]] std::shared_ptr<CardModel> GetRandomCard() const;
  [[nodiscard]] const PyramidLevel& pyramid() const { return pyramid_; }
  [[nodiscard]] int pyramidParseLevel() const { return pyramidParseLevel_; }  // 0 before the first read
  Action<> actionPyrimadParseFinish;
  // The guided steps still to come on the board in play: set from its level file when the file is read anew,
  // and lowered by the board with every step.
  [[nodiscard]] int GuidSteps() const { return isPyrimad ? pyramid_.guidSteps : pairs_.guidSteps; }
  void SetGuidSteps(int steps) { (isPyrimad ? pyramid_.guidSteps : pairs_.guidSteps) = steps; }

  // Pairs: the same for the second board mode, with a parse cache of its own.
  std::optional<LevelError> TryParseLevelXml(int level);
  std::optional<LevelError> GenarateLevelData(int level);
  // A stock card drawn from one copy of the last pairs deck; none before the first pairs deal.
  [[nodiscard]] std::shared_ptr<CardModel> GetCardFromPair() const;
  // Table rows of the level that take a card of the deck; 0 when the level cannot be read.
  [[nodiscard]] int GetTableCardWithNumberCount(int level);
  // Turnover cards of a pairs level; always 0 for the tri-peaks board.
  [[nodiscard]] int GetLevelToTalTurnCount(int level);
  // The level's fixed deal list for its current play count; empty when there is none or it is unreadable.
  [[nodiscard]] std::vector<int> GetLevelEditorData(int level);
  [[nodiscard]] const PairsLevel& pairs() const { return pairs_; }
  [[nodiscard]] int pairsParseLevel() const { return pairsParseLevel_; }
  [[nodiscard]] const std::vector<int>& onePairPoker() const { return onePairPoker_; }

  // The last deal of either board, in deal order, and its gold and blue table cards.
  CardList talbleCardList;
  CardList handCardList;
  int goldCardsCount = 0;
  int blueCardsCount = 0;

 private:
  // Both dialects read alike: nothing for the level read last, else parse into a scratch value that replaces
  // the live one only when every check has passed.
  template <class Parsed, class Parse>
  std::optional<LevelError> ReadLevel(int level, const std::string& resource, int& cachedLevel, Parsed& live,
                                      Parse parse) {
    if (level == cachedLevel) return std::nullopt;
    if (level < 1) return LevelError{resource, 0, "there is no such level"};
    const auto text = levelSource(resource, ScrambleForm::Bytes);
    if (!text) return LevelError{resource, 0, "the level file is missing"};
    auto parsed = parse(*text, live);
    if (auto* error = std::get_if<LevelError>(&parsed)) return std::move(*error);
    live = std::move(std::get<Parsed>(parsed));
    cachedLevel = level;
    return std::nullopt;
  }
  std::optional<LevelError> ReadEditorData(int level, std::vector<int>& codes);
  [[nodiscard]] int Version() const;

  int openLevels_ = 1;
  int currentLevel_ = 1;
  int currentScore_ = 0;
  int currentMoves_ = 0;
  int currentPoints_ = 0;

  PyramidLevel pyramid_;
  int pyramidParseLevel_ = 0;
  PairsLevel pairs_;
  int pairsParseLevel_ = 0;
  std::vector<int> onePairPoker_;
};

}  // namespace fh::game
