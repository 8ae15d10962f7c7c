/*
 * Keeps the counters of a run of cleared cards and turns them into points; callers add a card
 * first and then ask for its score, so the first normal card pays 50 * 1 + 50 = 100.
 */
#include "game/board_tripeaks/pyramid_combo.hpp"

#include <algorithm>

namespace fh::game {

void PyramidCombo::Add(CardType type) {
  ++commonIndex;
  if (type == CardType::blue) ++blueIndex;
  if (type == CardType::gold) ++goldIndex;
  maxIndex = std::max(maxIndex, commonIndex);
}

void PyramidCombo::Subtract(CardType type) {
  commonIndex = std::max(0, commonIndex - 1);
  if (type == CardType::blue) blueIndex = std::max(0, blueIndex - 1);
  if (type == CardType::gold) goldIndex = std::max(0, goldIndex - 1);
}

// maxIndex is left alone, because CheckFinish tests the combo target against it.
void PyramidCombo::Reset() { commonIndex = goldIndex = blueIndex = 0; }

int PyramidCombo::GetScoresToAdd(CardType type) const {
  switch (type) {
    case CardType::normal:
    case CardType::joker:
      return 50 * commonIndex + 50;
    case CardType::gold:
      return 500 * goldIndex + 500;
    case CardType::blue:
      return 1000 * blueIndex + 1000;
    default:
      return 0;
  }
}

}  // namespace fh::game
