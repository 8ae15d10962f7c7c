// The farm login's button on the farm view, with its countdown and its badge when a reward is due, and its
// panel of seven day slots with the collect button.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class DailyLoginFarmItem : public engine::Controller {
 public:
  DailyLoginFarmItem() : Controller("DailyLoginFarmItem") {}
  void RefreshContent();
  void OnButtonOpenTaped();
  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override { RefreshContent(); }
  void OnDestroy() override { status_ = {}; }

 private:
  engine::Handle<engine::Node> content_;
  engine::Handle<engine::Label> textLeftTime;
  engine::Handle<engine::Button> buttonOpen;
  engine::Handle<engine::Node> objTips;
  Action<>::Subscription status_;
};

class UIDailyLoginFarm : public UIBasePanel {
 public:
  static constexpr int kTextNext = 208, kTextDay = 206, kTextToday = 207, kTextTitle = 224, kTextIncome = 322;
  static constexpr std::uint32_t kDayColour = 0xFFA5701B;
  static constexpr std::uint32_t kTodayColour = 0xFFF33F34;

  UIDailyLoginFarm() : UIBasePanel("UIDailyLoginFarm") {}
  void OnBind() override;
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;
  void OnButtonCollectTaped();
  // The reward line of a day ("2x income for 10M", day 7's three joined).
  [[nodiscard]] static std::string DayContent(int day);

 private:
  std::vector<engine::Handle<engine::Sprite>> itemBottoms;
  std::vector<engine::Handle<engine::Node>> itemFrames, itemChecks;
  std::vector<engine::Handle<engine::Label>> textDays;
  engine::Handle<engine::Label> textNextRewardTime;
  engine::Handle<engine::Button> buttonCollect;
  engine::Handle<engine::Node> glow_;
  engine::TimerId repeat_;
};

}  // namespace fh::game
