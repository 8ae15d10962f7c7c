/*
 * Carries a board's requests to the panel manager, the play screen and the view manager. Panels
 * take their text or numbers from static fields, so these are filled in before the panel is
 * opened. Requests to the play screen or the view manager do nothing when that object is absent.
 */
#include "game/cardplay/board_panels.hpp"

#include <cstdio>
#include <string>

#include "engine/world.hpp"
#include "game/cardplay/game_ui_controller.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

namespace {

constexpr int kTextLevelCannotBePlayed = 441;
constexpr float kSwitchRetrySeconds = 0.1f;

// Back to the map once the switch to the board is over (a switch asked for during another is lost), then the
// message.
void BackToMapWithMessage() {
  BottomViewsManager* views = BottomViewsManager::Instance();
  if (views == nullptr) return;
  if (views->Switching()) {
    engine::World::Current().Invoke(*views, kSwitchRetrySeconds, BackToMapWithMessage);
    return;
  }
  // The view changes first, so the message is opened after the way to the map has begun.
  views->ChangeView(BottomViewType::ViewMap);
  OpenBoardPanel(UIPanelType::UIGuide, MultiLanguageSolitaire::GetLanguageStringById(kTextLevelCannotBePlayed));
}

}  // namespace

void OpenBoardPanel(UIPanelType panel, std::string_view text) {
  // Returns before the manager is reached: without a play screen no settings panel opens, and any
  // text passed is ignored.
  if (panel == UIPanelType::UISetting) {
    if (GameUIController* hud = GameUIController::Instance()) hud->OnButtonSettingTadped();
    return;
  }
  if (panel == UIPanelType::UIGuide) UIGuide::contentString = std::string(text);
  if (panel == UIPanelType::UITipsLucky) UITipsLucky::contentString = std::string(text);
  if (panel == UIPanelType::UITips) UITips::contentString = std::string(text);
  UIManager::Instance().OpenPanel(panel);
}

// Exists() is asked first, so a query made before there is a manager answers false without calling
// Instance().
bool PanelOverBoard() { return UIManager::Exists() && UIManager::Instance().HasPanelShowing(); }

void OfferMoreCards(DoubleCheckType reason, int leftCards) {
  UIAddMoves::doubleCheckType = reason;
  UIAddMoves::leftCards = leftCards;
  OpenBoardPanel(UIPanelType::UIAddMoves);
}

void HandOnWin() {
  if (GameUIController* hud = GameUIController::Instance()) hud->ShowGameWin();
}

void LevelCannotBePlayed(const engine::Node& board, int level, const LevelError& error) {
  std::fprintf(stderr, "fernhollow: level %d cannot be played (%s): %s\n", level,
               LevelResourcePath(error.resource).c_str(), error.Message().c_str());
  // A zero delay moves the change of view out of the caller's own call; from there
  // BackToMapWithMessage repeats itself every 0.1 s while a switch is running.
  engine::World::Current().Invoke(board, 0.0f, BackToMapWithMessage);
}

}  // namespace fh::game
