// The power-ups hub: one panel that gathers the daily events (the booster wheel, the daily-win sticker card,
// the login calendar, the jackpot, the free gift that leads to the lucky wheel, and the timed challenge,
// which never runs). It keeps nothing of its own: each entry asks its event's model every time it shows.
//
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIPowerUps : public UIBasePanel {
 public:
  static constexpr int kStickers = 6;
  UIPowerUps() : UIBasePanel("UIPowerUps") {}

  engine::Handle<engine::Node> DailyBoosterWheel, DailyWin, DailyTreatCalender, objUpToTheSky;
  engine::Handle<engine::Label> dailyWinText;
  std::array<engine::Handle<engine::Node>, kStickers> dailyWinStickers;
  std::array<engine::Handle<engine::Button>, 3> slotButtons;  // the wheel's, the daily win's, the calendar's

  // Free things ready now: a free spin of the booster wheel and the farm's daily bonus.
  static int ReadyCount();

  void OnBind() override;
  void OnEnter() override;
  void OnResume() override;
  void RefreshContent() override;
  void OpenBoosterWheel();
  void OpenDailyWinPenal();
  void OpenDailyLoginPanel();
  void OpenJackpot();

 private:
  void ShowLocked();
};

}  // namespace fh::game
