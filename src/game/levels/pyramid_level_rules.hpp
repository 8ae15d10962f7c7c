// The rules a tri-peaks level must keep to be worth shipping, beyond being readable: what covers what on its
// table, whether its obstacles can all be opened whatever the ranks, whether its targets fit its cards, and the
// first level's gentleness. The content check and the level maker share them.
#pragma once
#include <string>
#include <vector>

#include "game/levels/pyramid_level.hpp"

namespace fh::game {

// One table card of a level's grid, in deal order.
struct TableSlot {
  int layer = 0, row = 0, column = 0;
  int code = 0;
  CellCard card;
  float x = 0.0f, y = 0.0f;  // the deal's resting place on the board
};

struct PyramidTable {
  std::vector<TableSlot> slots;
  std::vector<std::vector<int>> coveredBy;              // per slot, the slots dealt after it that overlap it
  [[nodiscard]] bool Beneath(int low, int high) const;  // high must leave before low can be free
};

[[nodiscard]] PyramidTable TableOf(const PyramidLevel& level);

// Half the size of a table card at scale 1, and the part of the board the table may use (card edges included).
inline constexpr float kTableCardHalfWidth = 56.0f * 48.0f / 55.0f;
inline constexpr float kTableCardHalfHeight = 79.0f * 48.0f / 55.0f;
struct TableArea {
  float left = -600.0f, right = 600.0f, bottom = -200.0f, top = 292.0f;
};

// Each fault names the rule and, where one card is at fault, where it lies. `level` is the level's number.
[[nodiscard]] std::vector<std::string> PyramidRuleFaults(const PyramidLevel& level, int number);

}  // namespace fh::game
