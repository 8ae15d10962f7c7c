/*
 * Closes the confirmation, then hands the quit to the out-of-cards offer if that is active, or
 * gives the level up directly.
 */
#include "game/cardplay/ui_quit_level.hpp"

#include "engine/button.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

void UIQuitLevel::OnBind() {
  UIBasePanel::OnBind();
  Bind<engine::Button>("Frame/Content/ButtonQuit").onClick.Add([this] { OnButtonOkTaped(); });
}

void UIQuitLevel::OnButtonOkTaped() {
  PlayUiEffect("button_taped");
  OnCloseAnimationFinshied();
  // Returning after the offer's own handler keeps GiveUpLevel from running here as well.
  if (auto* offer = UIManager::Instance().GetPanelAs<UIAddMoves>(UIPanelType::UIAddMoves); offer && offer->isActive) {
    offer->OnButtonEndGameTaped();
    return;
  }
  GiveUpLevel();
}

void UIQuitLevel::DelayJump() { UIAddMoves::DelayJump(); }

}  // namespace fh::game
