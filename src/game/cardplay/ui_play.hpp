// The start of every level: the farm map's big play button, which makes the highest open level current and
// opens the pre-level panel (or the lives panel without a life), and the pre-level panel itself, which shows
// the level, lets the player choose boosters and starts the level. After a retry from a lost level it may
// offer one free booster for a rewarded video instead.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class PlayCurrentItem : public engine::Controller {
 public:
  PlayCurrentItem() : Controller("PlayCurrentItem") {}

  engine::Handle<engine::Label> textLevelNumber;

  void RefreshContent();
  void OnButtonPlayTaped() { Play(); }
  // What a tap on the farm map's play button does, wherever that button stands.
  static void Play();

  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<Action<>::Subscription> subscriptions_;
  engine::Handle<engine::Node> content_;
};

class UIPlay : public UIBasePanel {
 public:
  static constexpr int retryLavel = 12;
  static constexpr int kFreeBoosterVideosPerDay = 3;
  static constexpr int kLevelText = 59;

  static inline bool isRetry = false;

  UIPlay() : UIBasePanel("UIPlay") {}

  static int GetTodayFreeBoosterVideoTimes();
  static void AddTodayFreeBoosterVideoTimes();

  void OnEnter() override;
  void OnButtonPlayTaped();
  void OnButtonRetryTaped();
  [[nodiscard]] bool RetryOffered() const { return bottonRetry_ && bottonRetry_->ActiveSelf(); }

  void OnBind() override;

 private:
  engine::Handle<engine::Label> textTitle_;
  engine::Handle<engine::Node> bottonPlay_;
  engine::Handle<engine::Node> bottonRetry_;
  std::vector<engine::Handle<engine::Node>> boosterItems_;
};

}  // namespace fh::game
