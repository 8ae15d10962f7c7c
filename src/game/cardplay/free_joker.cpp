/*
 * Shows the level's remaining free jokers and turns a tap into a card on the board's reserve. The
 * count is loaded when the button is enabled, lowered only by a tap that reaches a board, and
 * drives whether the content is visible at all. The guide is a separate bobbing pointer that the
 * next tap puts away.
 */
#include "game/cardplay/free_joker.hpp"

#include <string>

#include "engine/button.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

void FreeJoker::OnBind() {
  objContent_ = Bind<engine::Node>("Content").GetHandle();
  objGuide_ = Bind<engine::Node>("Guide").GetHandle();
  textCount_ = Bind<engine::Label>("Content/Button/Count").HandleAs<engine::Label>();
  Bind<engine::Button>("Content/Button").onClick.Add([this] { OnButtonTaped(); });
}

void FreeJoker::Awake() {
  if (!instance_) instance_ = HandleAs<FreeJoker>();
}

void FreeJoker::OnDestroy() {
  // Only the registered button clears the handle, so destroying a second one leaves the first in
  // place.
  if (instance_.Get() == this) instance_.Reset();
}

void FreeJoker::OnEnable() {
  if (engine::Node* c = objContent_.Get()) c->SetActive(false);
  if (engine::Node* g = objGuide_.Get()) g->SetActive(false);
  count = LevelDataManager::Instance().pyramid().jokerCardsCount;
  // The content stays hidden until this delayed refresh shows it, if the count is above 0.
  engine::World::Current().Invoke(*this, 0.2f, [this] { RefreshContent(); });
}

void FreeJoker::RefreshContent() {
  engine::Node* content = objContent_.Get();
  if (!content) return;
  content->SetActive(count > 0);
  if (count > 0)
    if (auto* t = textCount_.Get()) t->SetText(std::to_string(count));
}

void FreeJoker::ShowGuide() {
  engine::Node* guide = objGuide_.Get();
  if (!guide) return;
  guide->SetActive(true);
  // A repeated call would otherwise stack a second endless bob on the same node.
  engine::World::Current().KillTweens(*guide);
  guide->position = {0, 80};
  engine::Play(*guide, engine::MoveTo(*guide, {0, 100}, 0.4f).Eased(engine::Ease::InOutQuad).Looped(-1, true));
}

void FreeJoker::OnButtonTaped() {
  // The guide goes away on any tap, even one that places no joker.
  if (engine::Node* g = objGuide_.Get()) g->SetActive(false);
  CardBoard* board = CardBoard::InPlay();
  if (count > 0 && board) {
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_TAP_AD);
    PlayUiEffect("button_taped");
    // The button's own origin, converted to board space, is passed along with the request.
    board->AddJokerToReserveCards(board->WorldToLocal(LocalToWorld({})));
    UITips::contentString = std::string(MultiLanguageSolitaire::GetLanguageStringById(kUsingText));
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    --count;
  }
  RefreshContent();
}

}  // namespace fh::game
