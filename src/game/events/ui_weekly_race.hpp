// The weekly race panel: the podium over a list of the 26 places, the player's row in honey; the list opens at
// the top and glides to the player, whose row sparkles when it stands on the podium.
#pragma once
#include <vector>

#include "engine/handle.hpp"
#include "engine/scroll_area.hpp"
#include "game/levels/ui/ui_level_rank.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIWeeklyRace : public UIPanelSingleton<UIWeeklyRace> {
 public:
  static constexpr int kRows = 26;
  static constexpr float kScrollSeconds = 2.0f;

  UIWeeklyRace() : UIPanelSingleton("UIWeeklyRace") {}
  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnCloseAnimationFinshied() override;
  void ShowUserEffect(int index);
  // The list's target position (1 the top, 0 the bottom) for the player's place.
  [[nodiscard]] static float ScrollTarget(int userIndex);

  std::vector<engine::Handle<RankItem>> rankItems;
  engine::Handle<engine::ScrollArea> scrollRect;
  engine::Handle<engine::Node> objUserTop3Effect;
};

}  // namespace fh::game
