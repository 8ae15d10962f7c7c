// The calendar panel: seven day tiles with today's lit, the boxes of the days to come, and the rewards of the
// days already collected; on a day not yet collected the day's box drops in, bursts open and lets its gift
// cards out, and Collect grants them. The panel closes only once today's reward is collected.
#pragma once
#include <array>
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "game/events/reward_card.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIDailyLogin : public UIPanelSingleton<UIDailyLogin> {
 public:
  static constexpr int kTextDay = 206, kTextToday = 207, kTextNext = 208;
  static constexpr std::uint32_t kDayColour = 0xFFA5701B, kTodayColour = 0xFFF33F34;

  UIDailyLogin() : UIPanelSingleton("UIDailyLogin") {}

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void CollectBonus();
  void ShowTime();
  // The countdown's text for some seconds left ("Next reward in 5H 07M 09S").
  [[nodiscard]] static std::string TimeText(int seconds);

  int dayIndex = 1;
  // What the reveal showed and Collect grants: today's entries.
  [[nodiscard]] const std::vector<int>& TodayEntries() const { return today_; }

 private:
  engine::Routine Reveal();
  void ShowTileStates(bool collected);
  [[nodiscard]] static const char* BoxArt(int day, bool open);

  std::array<engine::Handle<engine::Label>, 7> daysText;
  std::array<engine::Handle<engine::Sprite>, 7> dailyBgs;
  std::array<engine::Handle<engine::Node>, 7> dailyBorders, rewardsVariety, checks;
  std::array<engine::Handle<engine::Sprite>, 12> gameItem;
  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Node> bttonClose;
  engine::Handle<engine::Button> collectBtn;
  engine::Handle<engine::Node> rewardsPanel, giftsPos, particleOpenbox;
  engine::Handle<engine::Sprite> rewardImg;
  // The day tiles and the countdown, set aside while the day's box is revealed.
  std::array<engine::Handle<engine::Node>, 2> calendar_;
  std::vector<engine::Handle<Rewards>> gifts;
  std::vector<int> today_;
  engine::TimerId repeat_;
  bool collected_ = false;
};

}  // namespace fh::game
