// The farm view's tool buttons and the out-of-tools panel. The pick button shows the picks owned; the shovel
// button toggles upgrade mode; the sickle button sends a sickle flying over every opened plot, and a sickle
// can also be dragged from the button across the plots by hand. Each plot the sickle touches harvests itself.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class OnlyOneGuide;

// What the three buttons share: the count label, which pulses when the count grows.
class FarmToolItem : public engine::Controller {
 public:
  using Controller::Controller;
  virtual void RefreshContent() = 0;
  void CountChanged();
  void OnBind() override;

 protected:
  [[nodiscard]] virtual int CountNow() = 0;
  void RefreshArrowGuide(const char* key, int afterSeconds);
  engine::Handle<engine::Label> textCount;
  engine::Handle<OnlyOneGuide> objArrowTip;
  engine::TweenId pulse_;
  float restScale_ = 0.0f;  // taken before the first pulse, so a gain during a pulse still ends at rest
};

class PickItem : public FarmToolItem {
 public:
  PickItem() : FarmToolItem("PickItem") {}
  void RefreshContent() override;

 protected:
  int CountNow() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Action<>::Subscription changed_;
};

class ShovelItem : public FarmToolItem {
 public:
  static constexpr int kFunnelShovel = 8;
  static constexpr int kHintAfter = 360;
  static constexpr const char* kLastUsedKey = "shovel_last_used_time";

  ShovelItem() : FarmToolItem("ShovelItem") {}
  void RefreshContent() override;
  void OnButtonTaped();
  void OnBind() override;

 protected:
  int CountNow() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Node> imageCheck;
  std::vector<Action<>::Subscription> subs_;
};

// The sickle button; its tap starts a flight, and a drag that starts on it carries a sickle by hand.
class SickleItem : public FarmToolItem {
 public:
  static constexpr int kFunnelSickle = 7;
  static constexpr int kHintAfter = 300;
  static constexpr float kSecondsPerPlot = 0.5f;
  static constexpr float kMaxFlight = 3.0f;
  static constexpr float kFade = 0.5f;
  static constexpr float kDragStart = 16.0f;
  static constexpr const char* kLastUsedKey = "sickel_last_used_time";

  SickleItem() : FarmToolItem("SickleItem") {}

  std::vector<engine::Handle<engine::Node>> harvetPath;  // entry i: the place of plot i

  void RefreshContent() override;
  void OnButtonTaped();
  void OnBind() override;

  // The drag: started by the button's press moving on, followed, and let go.
  void BeginDrag(engine::Vec2 world);
  void DragTo(engine::Vec2 world);
  void EndDrag();
  [[nodiscard]] bool Dragging() const { return static_cast<bool>(dragged_); }

 protected:
  int CountNow() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The sickle object with its trigger, under the plots' field at a place given in world space.
  engine::Node* MakeSickle(engine::Vec2 world);
  void UseSickle();
  std::vector<Action<>::Subscription> subs_;
  engine::Handle<engine::Node> dragged_;
};

// The sickle button's face: a button that hands a press which travels to the sickle drag.
class SickleButton : public engine::Button {
 public:
  SickleButton() : Button("SickleButton") {}
  engine::Handle<SickleItem> owner;

 protected:
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 private:
  bool dragging_ = false;
};

class UIOutOfTools : public UIBasePanel {
 public:
  static constexpr int kTitleBase = 367;
  static constexpr int kPlayPanelAbove = 6;
  static inline FarmTools farmTools = FarmTools::Pick;

  UIOutOfTools() : UIBasePanel("UIOutOfTools") {}
  void OnBind() override;
  void OnEnter() override;
  void OnButtonPlayTaped();

 private:
  engine::Handle<engine::Label> textTitle;
  std::vector<engine::Handle<engine::Node>> contents;
};

}  // namespace fh::game
