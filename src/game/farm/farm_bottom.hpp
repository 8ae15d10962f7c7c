// The two small frames of the farm: the map button that leads to the farm, with its one-time pointer and the
// farm's base opening level; and the farm view's bottom bar, which shows its groups of controls as more levels
// open. Also the bar's upgrade-step button (1x, 10x, Max).
#pragma once
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class FernhollowItem : public engine::Controller {
 public:
  static constexpr const char* kTipsKey = "fernhollow_icon_tips";
  static constexpr int openLevel = 1;
  static inline bool hasShowTips = false;

  FernhollowItem() : Controller("FernhollowItem") {}

  [[nodiscard]] static bool HasShowTips();
  static void SetHasShowTips(bool value);
  void RefreshContent();
  void OnButtonOpenFarmTaped();
  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Node> button_, objTips, objFinger, objSeeds;
  Action<>::Subscription levels_;
};

class FarmBottom : public engine::Controller {
 public:
  static constexpr int kUpgradeStepsFrom = FernhollowItem::openLevel + 5;
  static constexpr int kQuestFrom = 9;

  FarmBottom() : Controller("FarmBottom") {}
  void RefreshContent();
  void OnBind() override;

 protected:
  void OnEnable() override { RefreshContent(); }

 private:
  engine::Handle<engine::Node> objFarmBottomItems, objUpgradeTimes, objQuestItem;
};

class UpgradeTimes : public engine::Controller {
 public:
  static constexpr int kTextMax = 189;

  UpgradeTimes() : Controller("UpgradeTimes") {}
  void RefreshContent();
  void OnButtonTaped();
  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Label> textSteps;
  std::vector<Action<>::Subscription> subs_;
};

}  // namespace fh::game
