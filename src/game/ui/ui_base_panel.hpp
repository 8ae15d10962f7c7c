// The base of every pop-up panel: the opening and closing steps the panel stack calls, the pop-in and
// pop-out animation with its "open" and "close" triggers, the shared sounds and the pop-up chain mark.
//
// A panel is a template under templates/LoadItems/ named after its UIPanelType, whose root element is the
// panel's registered class. A derived panel takes its parts in OnBind (calling the base first), overrides the
// steps it needs and calls the base version first:
//
//   class UIHello : public UIBasePanel {
//    public:
//     static inline std::string text;                      // set by the opener before OpenPanel
//     void OnBind() override { UIBasePanel::OnBind(); label_ =
//     Bind<engine::Label>("Frame/Content/Text").HandleAs<engine::Label>(); } void OnEnter() override {
//     UIBasePanel::OnEnter(); RefreshContent(); } void RefreshContent() override { label_->SetText(text); }
//   };
//
// A close button named "Frame/ButtonClose" (the shared frame has one), and a button named "ButtonOk" anywhere
// below the panel, are wired to OnCloseButtonTaped by the base.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/animator.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/world.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

class UIBasePanel : public engine::Controller {
 public:
  explicit UIBasePanel(std::string name = {}) : Controller(std::move(name)) {}

  // The bottom promotion strip that shows while a panel is open; set by the promotion subsystem.
  static inline std::function<void(bool show)> bottomAds;

  engine::Handle<engine::Animator> animator;  // looked up again at every opening
  bool isActive = false;                      // from OnEnter to OnExit
  bool shouldCheckPopUp = false;              // set by a pop-up chain; the panel's close step runs the chain again

  // --- the steps the stack calls, in this order over a panel's life ---
  virtual void OnEnter();
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit();
  // The close step: takes this panel's own entry off the stack (resuming the one below when it was on top) and
  // deactivates it. The end of the close animation runs it; a panel that must go at once calls it directly.
  virtual void OnCloseAnimationFinshied();
  virtual void OnOpenAnimationFinshied() {}
  virtual void RefreshContent() {}

  // Looks up the animator (the first on the panel or below it; a panel without one gets the shared pop-in).
  void Init();
  // Plays the close animation; the panel closes when it ends.
  void Close();
  // The close button: "button_taped", then the close animation.
  void OnCloseButtonTaped();
  // Back of its siblings and deactivated; the stack calls it on the panel it takes off.
  void InactivePanel();

  // The type the stack built this panel for; empty for a panel built by other means (tests, previews).
  [[nodiscard]] std::optional<UIPanelType> PanelType() const { return type_; }
  void SetPanelType(UIPanelType type) { type_ = type; }

  // A self-closing panel's timer: the close step runs after that many seconds unless the panel exits first.
  void CloseAfter(float seconds);
  [[nodiscard]] bool CloseTimerRunning() const;

  void OnBind() override;

 protected:
  void OnDestroy() override;

 private:
  void CancelCloseTimer();

  std::optional<UIPanelType> type_;
  engine::TimerId closeTimer_;
  engine::Handle<class AnimationFinishHandler> finishHandler_;
};

// The form of the base for panels that other code reaches through their class: the last one that woke.
template <class T>
class UIPanelSingleton : public UIBasePanel {
 public:
  using UIBasePanel::UIBasePanel;
  // Nothing before the panel was first built; it stays set after it closes, as panels are kept.
  [[nodiscard]] static T* Instance() { return slot().Get(); }

 protected:
  // The wake step; a derived panel with wake work of its own calls this first.
  void Awake() override { slot() = this->template HandleAs<T>(); }

 private:
  static engine::Handle<T>& slot() {
    static engine::Handle<T> instance;
    return instance;
  }
};

// Joins a panel's animator to its panel: the close animation's end event runs the panel's close step, every
// animation starts at normal speed, and a tap while one plays runs it six times faster. The panel base adds one
// to every panel that has none; it covers the screen behind the panel's parts while an animation plays (only
// the panel's frame, for a panel that leaves the screen undimmed). Once the panel has begun to close it lies
// over the panel's parts, so no button of a closing panel answers, buys or pays a second time.
class AnimationFinishHandler : public engine::Node {
 public:
  static constexpr float kNormalSpeed = 1.0f;
  static constexpr float kFastSpeed = 6.0f;

  AnimationFinishHandler() : Node("AnimationFinishHandler") {}

  engine::Handle<UIBasePanel> panel;
  engine::Handle<engine::Animator> animator;

  // Connects the animator's events to the panel.
  void Attach(UIBasePanel& owner, engine::Animator& anim);
  void OnEventFinish();
  void OnButtonFinishTaped();

  bool HitTest(engine::Vec2 world) const override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  // Over the panel's parts and taking taps from the start of the close until the panel opens again.
  void CoverParts(bool cover);

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  bool covering_ = false;
};

}  // namespace fh::game
