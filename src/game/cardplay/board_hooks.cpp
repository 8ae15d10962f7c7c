#include "game/cardplay/board_hooks.hpp"

#include <cstdio>

#include "engine/world.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

namespace {

constexpr int kTextLevelCannotBePlayed = 441;
constexpr float kSwitchRetrySeconds = 0.1f;

// Panels open through the shell's stack; a message panel takes its text first.
void OpenPanelStandIn(std::string_view panel, const std::string& text) {
  const std::optional<UIPanelType> type = PanelTypeFromName(panel);
  if (!type) return;
  if (*type == UIPanelType::UIGuide) UIGuide::contentString = text;
  if (*type == UIPanelType::UITipsLucky) UITipsLucky::contentString = text;
  if (*type == UIPanelType::UISetting) UISetting::currentType = BottomViewType::ViewSolitairePyramid;
  UIManager::Instance().OpenPanel(*type);
}

// Until the level display's win flow stands: the win is recorded with the stars of the final score, the host
// is told, and the finish view takes over.
void ShowGameWinStandIn() {
  auto& levels = LevelDataManager::Instance();
  const int level = levels.CurrentLevel();
  const int score = levels.CurrentScore();
  int stars = 0;
  for (int s = 0; s < 3; ++s)
    if (score >= levels.GetLevelTargetScore(level, s)) stars = s + 1;
  SystemPorting::WinLevel(level);
  levels.AddOneLevelWinTimes(level);
  levels.SetLevelStarCount(level, stars);
  if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewFinish);
}

// Back to the map once the switch to the board is over (a switch asked for during another is lost), then the
// message.
void BackToMapWithMessage() {
  BottomViewsManager* views = BottomViewsManager::Instance();
  if (views == nullptr) return;
  if (views->Switching()) {
    engine::World::Current().Invoke(*views, kSwitchRetrySeconds, BackToMapWithMessage);
    return;
  }
  views->ChangeView(BottomViewType::ViewMap);
  OpenPanelStandIn("UIGuide", std::string(MultiLanguageSolitaire::GetLanguageStringById(kTextLevelCannotBePlayed)));
}

BoardHooks StandIns() {
  BoardHooks hooks;
  hooks.openPanel = OpenPanelStandIn;
  hooks.levelCannotBePlayed = BackToMapWithMessage;
  hooks.hasPanelShowing = [] { return UIManager::Exists() && UIManager::Instance().HasPanelShowing(); };
  hooks.showGameWin = ShowGameWinStandIn;
  return hooks;
}

}  // namespace

BoardHooks& BoardLinks() {
  static BoardHooks hooks = StandIns();
  return hooks;
}

void ResetBoardLinks() { BoardLinks() = StandIns(); }

void LevelCannotBePlayed(const engine::Node& board, int level, const LevelError& error) {
  std::fprintf(stderr, "fernhollow: level %d cannot be played (%s): %s\n", level,
               LevelResourcePath(error.resource).c_str(), error.Message().c_str());
  engine::World::Current().Invoke(board, 0.0f, [] {
    if (BoardLinks().levelCannotBePlayed) BoardLinks().levelCannotBePlayed();
  });
}

}  // namespace fh::game
