// The level's targets beside the board: gold cards left, blue cards left and the run target, each with a tick
// once reached. Shown only on levels with gold cards.
#pragma once
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"

namespace fh::game {

class SolitairePyramid;

class SolitairePyramidTarget : public engine::Node {
 public:
  SolitairePyramidTarget() : Node("SolitairePyramidTarget") {}

  void Build();
  void RefreshContent(const SolitairePyramid& board);

  engine::Handle<engine::Node> objGold, objBlue, objCombo;
  engine::Handle<engine::Label> textGoldCount, textBlueCount, textComboCount;
  engine::Handle<engine::Node> objGoldCheck, objBlueCheck, objComboCheck;
};

}  // namespace fh::game
