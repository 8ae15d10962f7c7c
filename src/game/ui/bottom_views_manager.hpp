// The full-screen views behind the panels: exactly one shows at a time. The switcher builds each view from
// the template named after its BottomViewType at its first showing and keeps it, hidden, while another
// shows; the board alone is destroyed 0.3 s after it is hidden, so that every level starts on a fresh board.
// A switch plays the curtain (cover, swap, uncover), except the switch to the finish view, which is at once.
//
//   BottomViewsManager::Instance()->ChangeView(BottomViewType::ViewSolitairePyramid);
//
// A view's template has a BottomViewController (or a class derived from it) at its root; the view reacts to
// being shown and hidden through its own OnEnable and OnDisable.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animator.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "game/core/mono_singleton.hpp"

namespace fh::game {

enum class BottomViewType {
  ViewMenu = 0,  // a start menu; nothing switches to it
  ViewMap = 1,
  ViewMapFarm = 2,
  ViewSolitairePyramid = 3,
  ViewFinish = 4,
  Count = 5,
  InValid = 6,
};

inline constexpr std::array<std::string_view, 7> kBottomViewTypeNames = {
    "ViewMenu", "ViewMap", "ViewMapFarm", "ViewSolitairePyramid", "ViewFinish", "Count", "InValid"};

[[nodiscard]] constexpr std::string_view BottomViewTypeName(BottomViewType type) {
  return kBottomViewTypeNames[static_cast<std::size_t>(type)];
}
[[nodiscard]] constexpr std::optional<BottomViewType> BottomViewTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kBottomViewTypeNames.size(); ++i)
    if (kBottomViewTypeNames[i] == name) return static_cast<BottomViewType>(i);
  return std::nullopt;
}

// The base of the views' controllers. Its steps mirror the panel base, but switching views calls none of them.
class BottomViewController : public engine::Controller {
 public:
  explicit BottomViewController(std::string name = {}) : Controller(std::move(name)) {}

  engine::Handle<engine::Animator> animator;
  bool isActive = false;

  virtual void Init();
  virtual void Finish() {}
  virtual void OnEnter();
  virtual void OnResume();
  virtual void OnExit();
  virtual void OnOpenAnimationFinshied() {}
  virtual void RefreshContent() {}
  virtual void OnButtonCloseTaped();
  virtual void OnCloseAnimationFinshied();
  void InactivePanel();
};

// The board view's controller; it adds nothing to the base.
class ViewGameController : public BottomViewController {
 public:
  ViewGameController() : BottomViewController("ViewSolitairePyramid") {}
};

class BottomViewsManager : public MonoSingleton<BottomViewsManager> {
 public:
  static constexpr float kBoardDestroyDelay = 0.3f;
  static constexpr int kStatusUncover = 1;
  static constexpr int kStatusSwitch = 2;

  BottomViewsManager() : MonoSingleton("BottomViewsManager") {}

  // Puts the shell into the game scene's root once: the view root "BottomViews", the panel root
  // "UIPanelViews" with its mask, the curtain and this manager. Returns the manager.
  static BottomViewsManager& Ensure(engine::Node& gameRoot);

  // Shows the first view at game start: only uncovers the screen.
  void InitView(BottomViewType type);
  // Switches to another view behind the curtain (the finish view at once).
  void ChangeView(BottomViewType type);
  // The two halves of a switch, run by the curtain's events.
  void HideCurrent();
  void ShowNext();

  // The map view to return to, kept in "map_view_type".
  [[nodiscard]] BottomViewType MapView();
  void SetMapView(BottomViewType type);

  BottomViewType currentType = BottomViewType::ViewMenu;
  BottomViewType NextType = BottomViewType::InValid;
  BottomViewType mapView = BottomViewType::ViewMapFarm;

  [[nodiscard]] BottomViewController* View(BottomViewType type) const;
  [[nodiscard]] engine::Node* Curtain() const { return objSceneChange_.Get(); }
  [[nodiscard]] bool Switching() const;
  [[nodiscard]] const std::string& LastError() const { return lastError_; }

 private:
  BottomViewController* Build(BottomViewType type);
  engine::Node& Root();
  void PlayCurtain(int status);

  engine::Handle<engine::Node> objSceneChange_;
  std::array<engine::Handle<BottomViewController>, static_cast<std::size_t>(BottomViewType::Count)>
      bottomViewControllers_;
  engine::Handle<engine::Node> rootTransform_;
  std::string lastError_;
};

// Receives the curtain animation's three events.
class GameOpen : public engine::Node {
 public:
  GameOpen() : Node("GameOpen") {}
  void ClosePrevFinish();
  void LoadNext();
  void OpenFinish();
};

}  // namespace fh::game
