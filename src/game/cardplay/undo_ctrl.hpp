// The undo control on a board view: shown while there is something to undo, put away when the stack empties
// (only while it stands above the bottom of the screen, so a control moved off screen stays there).
#pragma once
#include "engine/node.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class UndoCtrl : public engine::Node {
 public:
  // Put away, the control stays in sight, dimmed, so the player knows where undo will be.
  static constexpr float kPutAwayAlpha = 0.55f;
  UndoCtrl() : Node("UndoCtrl") {}
  int status = 0;  // 1 shown, -1 hidden, 0 as the template left it

 protected:
  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }

 private:
  void OnChange();
  Action<>::Subscription subscription_;
};

}  // namespace fh::game
