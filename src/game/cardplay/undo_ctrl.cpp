/*
 * Fades the control whenever the undo stack changes, following its count.
 */
#include "game/cardplay/undo_ctrl.hpp"

#include "engine/tween.hpp"
#include "game/cardplay/solitaire_match_undo.hpp"

namespace fh::game {

void UndoCtrl::Start() {
  subscription_ = SolitaireMatchUndo::actionChange.Subscribe([this] { OnChange(); });
}

void UndoCtrl::OnChange() {
  if (SolitaireMatchUndo::Count() > 0) {
    status = 1;
    // The running fade is stopped first, so quick changes do not leave two fades pulling the alpha
    // opposite ways.
    engine::World::Current().KillTweens(*this);
    engine::Play(*this, engine::FadeTo(*this, 1.0f, 0.2f));
  } else if (position.y > -400.0f) {
    status = -1;
    engine::World::Current().KillTweens(*this);
    engine::Play(*this, engine::FadeTo(*this, kPutAwayAlpha, 0.2f));
  }
}

}  // namespace fh::game
