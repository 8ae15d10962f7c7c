#include "game/cardplay/board_hooks.hpp"

namespace fh::game {

BoardHooks& BoardLinks() {
  static BoardHooks hooks;
  return hooks;
}

void ResetBoardLinks() { BoardLinks() = BoardHooks{}; }

}  // namespace fh::game
