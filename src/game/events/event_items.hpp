// The events' entry buttons: the jackpot's (with its refill countdown, which also performs the refill), the
// daily booster wheel's card in the power-ups hub, and the hub's own button with the count of free things
// ready now.
#pragma once
#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class JackpotItem : public engine::Controller {
 public:
  JackpotItem() : Controller("JackpotItem") {}
  engine::Handle<engine::Node> content;  // the whole button, hidden while the event is unavailable
  engine::Handle<engine::Button> buttonOpen;
  engine::Handle<engine::Node> objTips;
  engine::Handle<engine::Label> textLeftTime;

  void OnBind() override;
  void RefreshContent();
  void OnButtonOpenJackpotTaped();

 protected:
  void Awake() override;
  void OnEnable() override { RefreshContent(); }
  void OnDestroy() override;

 private:
  Action<>::Subscription freeTimes_, second_;
};

class DailyBoosterWheelItem : public engine::Controller {
 public:
  DailyBoosterWheelItem() : Controller("DailyBoosterWheelItem") {}
  engine::Handle<engine::Label> textDescription, textButton, textLeftTime;
  engine::Handle<engine::Button> buttonOpen;
  engine::Handle<engine::Node> objTips;

  void OnBind() override;
  void RefreshContent();
  void OnButtonOpenTaped();

 protected:
  void Awake() override;
  void OnEnable() override { RefreshContent(); }
  void OnDestroy() override { status_.Reset(); }

 private:
  Action<>::Subscription status_;
};

class PowerUpsItem : public engine::Controller {
 public:
  PowerUpsItem() : Controller("PowerUpsItem") {}
  engine::Handle<engine::Node> content;
  engine::Handle<engine::Node> tip;
  engine::Handle<engine::Label> tipCount;

  void OnBind() override;
  void RefreshContent();
  void ShowTip();
  void OnButtonRowerUpsTaped();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Action<>::Subscription levels_, wheel_;
};

}  // namespace fh::game
