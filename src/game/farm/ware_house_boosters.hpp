// The farm view's output widget and rain. WareHouseBoosters works out the farm output factor once a second
// (every farm income is multiplied by it), shows the running boosters and opens the booster panel. RainItem
// shows the rain and its time and opens UIMakeItRain, which sells four hours of rain for a video.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/core/big_num.hpp"
#include "game/farm/farm_output.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class OnlyOneGuide;

class WareHouseBoosters : public engine::Controller {
 public:
  static inline float totalTimes = 1.0f;
  static constexpr int kOpenFrom = 7;  // FernhollowItem::openLevel + 6
  static constexpr float kIconStep = 12.45f;
  static constexpr float kFrameBase = 72.0f;

  WareHouseBoosters() : Controller("WareHouseBoosters") {}

  void RefreshContent();
  void OnButtonBoosterTaped();
  // The farm's offline earnings over a time with the boosters and rain that ran; kept for an idle account.
  [[nodiscard]] static BigNum GetIdleCashByTime(float timePassed, int cashType, int building);
  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::array<engine::Handle<engine::Node>, kTimedBoosterTypes> boosterItems;
  engine::Handle<engine::Label> textTotalTimes;
  engine::Handle<engine::Node> rectTransform, flowLight;
  engine::Handle<engine::Button> button_;
  Action<>::Subscription changed_;
};

class RainItem : public engine::Controller {
 public:
  static constexpr const char* kGuideKey = "guide_make_it_rain";

  RainItem() : Controller("RainItem") {}
  void RefreshContent();
  void OnButtonTaped();
  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Node> content_;
  engine::Handle<engine::Label> textTime;
  engine::Handle<engine::Node> gameObjectRain;
  engine::Handle<OnlyOneGuide> gameObjectFinger;
  Action<>::Subscription networkTime_;
  engine::TimerId repeat_;
};

class UIMakeItRain : public UIPanelSingleton<UIMakeItRain> {
 public:
  UIMakeItRain() : UIPanelSingleton("UIMakeItRain") {}
  void OnBind() override;
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;
  void OnButtonVideoTaped();
  void VideoFinished();

 private:
  engine::Handle<engine::Label> textTitle, textTime, textContent, textButton;
  engine::TimerId repeat_;
};

}  // namespace fh::game
