// Where a board reaches the parts of the game built around it: panels, boosters, the free jokers, the quests,
// the panda meters and the level-won flow. Panels open through the shell's stack and a won level is recorded
// by a stand-in until the level display's win flow replaces it; every other hook starts empty (nothing
// happens, and a question answers "no") and is set by the subsystem that owns the real thing.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/node.hpp"
#include "game/levels/level_file.hpp"

namespace fh::game {

struct BoardHooks {
  // Opens a panel by its type's name ("UIAddMoves", "UIGuide", "UITipsLucky", "UISetting"), with the text a
  // message panel shows (empty for the others).
  std::function<void(std::string_view panel, const std::string& text)> openPanel;
  std::function<bool()> hasPanelShowing;
  // Boosters by their type's value (Turnover 0 … Add5Cards 6).
  std::function<bool(int booster)> boosterIsChecked;
  std::function<int(int booster)> boosterUnlimitedLeft;
  std::function<bool(int booster, int change, bool isBonus)> boosterChangeCount;
  // The pending retry gift (a GameItem value, -1 for none), taken once.
  std::function<int()> takeRetryGift;
  std::function<int()> freeJokersLeft;
  std::function<void()> showFreeJokerGuide;
  // Why the out-of-cards offer opens (LoseALife 0, LeftFewCards 1, LeftFewGoldCards 2) and the gold cards left.
  std::function<void(int reason, int leftCards)> setOutOfCardsReason;
  std::function<void()> resetLevelVideoCards;
  // The level is won and every point is in the score.
  std::function<void()> showGameWin;
  // The level's file cannot be played: the player goes back to the map and is told so, no life spent.
  std::function<void()> levelCannotBePlayed;
  std::function<void(int questType, int amount)> notifyQuest;
  // Adds charge to the panda meter of a suit (spade 0 … diamond 3).
  std::function<void(int kind, int amount)> chargePanda;
};

BoardHooks& BoardLinks();
void ResetBoardLinks();

// A board whose level cannot be dealt says why in the log, with the file, and hands the player back through
// levelCannotBePlayed a frame later (the view is still being shown when a board starts).
void LevelCannotBePlayed(const engine::Node& board, int level, const LevelError& error);

}  // namespace fh::game
