// The last panel of every level. After a win it runs the tally (stars, points, points onto the shelves) and
// then goes on to the next level by itself while few levels are open, or shows its Next button; after a loss
// it offers Retry, the way back to the map, and a video that keeps the lost attempt's points. Every opening
// asks the host for an interstitial.
#pragma once
#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/cardplay/tally.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIGameEnd : public UIPanelSingleton<UIGameEnd> {
 public:
  static constexpr int kWon = 0;      // the tally runs
  static constexpr int kCounted = 1;  // the tally is done; Next
  static constexpr int kFailed = 2;
  static constexpr int kAutoNextOpenLevels = 8;  // up to this many open levels, Next comes by itself
  static constexpr int kCashCycles = 30;

  static inline int type = kWon;  // set by the opener

  UIGameEnd() : UIPanelSingleton("UIGameEnd") {}

  engine::Handle<GameEndWinPoints> gameEndWinPoints;
  std::array<engine::Handle<engine::Node>, 3> objTypes;
  engine::Handle<engine::Button> buttonWinDouble;
  engine::Handle<engine::Button> ButtonFailedClaim;
  engine::Handle<engine::Node> objUserAvatar;
  engine::Handle<engine::Button> buttonWinNext;
  engine::Handle<engine::Node> transformCoinsIcon;

  void OnEnter() override;
  void OnExit() override;
  void OnCloseAnimationFinshied() override;
  void RefreshContent() override;

  void WinFinishNotify();
  void OnButtonNextTaped();
  void OnButtonRetryTaped();
  void OnButtonFailedCloseTaped();
  void OnButtonClaimFreebiesTaped();
  void OnButtonWinDoublePointsTaped();
  void ShowPlayPanel();
  void VideoFinishedWinDoublePoints();
  void VideoFinishedFailedDoublePoints();

  void OnBind() override;

 private:
  static constexpr int kWonTitle = 75;  // "Level completed!"
  static constexpr int kLevelTitle = 59;
  // Where the failed state's two buttons stand: either side of the centre, or in the left column.
  static constexpr float kCentreRight = 140.0f;
  static constexpr float kLeftColumnNear = -140.0f;
  static constexpr float kLeftColumnFar = -380.0f;  // the failed state's ribbon: "Level" and its number
  void FlyCoin(int i);
  engine::Handle<engine::Label> title_;
};

}  // namespace fh::game
