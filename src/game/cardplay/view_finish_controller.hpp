// The post-level view after a won level and the pop-ups that follow a first win: when the celebration panel
// closes, the chain opens the first due of the booster unlock, the name panel, the weekly race and the daily-win
// card (each running the chain again when it closes) and, last, the end-of-level panel. Panels that rise during
// the tally (the player's level-up, the piggy bank) wait in a queue and show one after another.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/world.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

class ViewFinishController : public BottomViewController {
 public:
  static constexpr int kNameInputOpenLevels = 6;

  static inline bool isWeeklyChecked = false;
  static inline bool isNewBoosterChecked = false;
  static inline bool isDailyWinEndChecked = false;
  static inline bool isNameInputChecked = false;
  static inline std::vector<UIPanelType> listWinOpenPanels;

  ViewFinishController() : BottomViewController("ViewFinish") {}

  static void CheckPopUp();
  static void AddWinPanels(UIPanelType type);
  static void RemoveWinPanels(UIPanelType type);
  static void ResetStatics();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The celebration of a win at the first attempt.
class UIPassedFirst : public UIBasePanel {
 public:
  UIPassedFirst() : UIBasePanel("UIPassedFirst") {}
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
};

// The celebration of a first win after earlier losses: its content plays once and closes the panel; a tap
// makes the rest six times faster.
class UILevelCompleted : public UIBasePanel {
 public:
  static constexpr float kShowSeconds = 2.6f;
  static constexpr float kFastSpeed = 6.0f;
  static constexpr float kFireworksAt = 0.5f;

  UILevelCompleted() : UIBasePanel("UILevelCompleted") {}
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonFinishTaped();
  [[nodiscard]] float Speed() const { return speed_; }

  void OnBind() override;

 private:
  engine::Routine Play();
  float speed_ = 1.0f;
};

}  // namespace fh::game
