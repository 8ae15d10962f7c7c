// The one stack of pop-up panels with its shared dim mask.
//
//   UITips::contentString = "Not enough gems";
//   UIManager::Instance().OpenPanel(UIPanelType::UITips);
//
// Each panel is built at its first opening from "LoadItems/" + its type's name under the panel root (the scene
// object "UIPanelViews") and kept; closing only deactivates it. The top of the stack is the frontmost panel;
// the one below it is paused while covered and resumed when it is the top again. The mask dims everything
// behind the top panel, except while one of the undimmed panels (UITips, UIAddMoves, UITipsLucky) is the top.
//
// A panel closes itself through its close step (UIBasePanel::OnCloseAnimationFinshied), which takes its own
// entry off the stack wherever it lies; the bare ClosePanel() takes off whichever panel is on top.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "game/core/base_singleton.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

class PanelMask;

class UIManager : public BaseSingleton<UIManager> {
 public:
  static constexpr float kMaskAlpha = 0.7f;
  static constexpr float kFadeSeconds = 0.3f;

  // Opens the panel on top of the stack; a panel already on the stack is not opened again. A panel whose
  // template cannot be built is not opened; LastError says why.
  void OpenPanel(UIPanelType panelType);
  // Closes the top panel, whichever it is.
  void ClosePanel();
  // Takes that panel's own entry off the stack. When it was the top, the panel below resumes; otherwise the
  // top stays as it is. A panel that is not on the stack is left alone.
  void ClosePanel(UIBasePanel& panel);

  // The panel of that type if it was built before, else nullptr; never builds one.
  [[nodiscard]] UIBasePanel* GetPanel(UIPanelType panelType) const;
  template <class T>
  [[nodiscard]] T* GetPanelAs(UIPanelType panelType) const {
    return dynamic_cast<T*>(GetPanel(panelType));
  }
  // A panel is open and the screen behind it is dimmed (false while an undimmed panel is the newest).
  [[nodiscard]] bool HasPanelShowing() const;

  // The open panels' types, bottom first.
  [[nodiscard]] std::vector<UIPanelType> OpenPanels() const;
  [[nodiscard]] bool IsOpen(UIPanelType panelType) const;
  [[nodiscard]] const std::string& LastError() const { return lastError_; }

  // The panel root of the scene (made on first use under the scene root when the scene has none).
  [[nodiscard]] engine::Node& Root();
  [[nodiscard]] PanelMask& Mask();

 private:
  UIBasePanel* Build(UIPanelType panelType);
  void Prune();
  void Remove(std::size_t index);
  void ResumeTop();
  void FadeMaskIn();
  void FadeMaskOut();

  engine::Handle<engine::Node> rootTransform_;
  engine::Handle<PanelMask> mask_;
  std::map<UIPanelType, engine::Handle<UIBasePanel>> panelDict_;
  std::vector<engine::Handle<UIBasePanel>> panelStack_;  // back is the top
  std::string lastError_;
};

// The dim mask: a black sheet over the whole visible screen whose alpha carries the dimming; it takes the taps
// that would otherwise reach what lies behind a dimmed panel.
class PanelMask : public engine::Node {
 public:
  PanelMask() : Node("PanelMask") { interactive = true; }

  engine::Colour colour{0.0f, 0.0f, 0.0f, 0.0f};
  engine::TweenId fade;

  void Draw(engine::DrawList& list) const override;
  bool HitTest(engine::Vec2 world) const override;
  void OnPointerUp(const engine::PointerEvent& e) override;
};

// The panel root: puts away a mask that was left showing with no panel active, once a second and on a tap.
class UIPanelViews : public engine::Node {
 public:
  UIPanelViews() : Node("UIPanelViews") {}

  engine::Handle<engine::Node> objMask;
  void OnButtonPanelMaskTaped();

 protected:
  void Start() override;
};

}  // namespace fh::game
