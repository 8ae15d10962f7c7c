// The run of the tri-peaks board: cards moved to the waste since the last stock draw, with the gold and blue
// cards among them, and the longest run of the level. A card scores more the longer the run.
#pragma once
#include "game/cardplay/card_model.hpp"

namespace fh::game {

struct PyramidCombo {
  int maxIndex = 0;
  int commonIndex = 0;
  int goldIndex = 0;
  int blueIndex = 0;

  void Add(CardType type);
  // Counters never go below 0: undoing a move made before a draw does not reach into the ended run.
  void Subtract(CardType type);
  void Reset();
  [[nodiscard]] int GetScoresToAdd(CardType type) const;
};

}  // namespace fh::game
