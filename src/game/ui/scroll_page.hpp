// A pager over a horizontal scroll area: the pages are the area's active items, the area snaps to the nearest
// page when a drag ends and glides to its target every frame, left and right buttons step a page, and the
// page last shown is kept in "last_index_" + the pager's name. PageIndex is its row of dots.
//
// Template: <ScrollPage name="Chests"> holding a <scroll name="Scroll" direction="horizontal"> whose content
// items are the pages (an item's child "Animated" is its animated picture), and buttons "ButtonLeft" and
// "ButtonRight".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/scroll_area.hpp"
#include "engine/toggle.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class ScrollPage : public engine::Controller {
 public:
  ScrollPage() : Controller("ScrollPage") {}

  engine::Handle<engine::ScrollArea> scrollRect;
  std::vector<engine::Handle<engine::Node>> objItems;
  std::vector<engine::Handle<engine::Node>> objChestSkeletons;  // empty, or one per item
  engine::Handle<engine::Button> buttonLeft, buttonRight;
  Action<> indexChangedAction;
  std::vector<float> page = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  float smooting = 4.0f;
  float targethorizontal = 0.0f;
  bool isDrag = false;
  int count = 5;

  [[nodiscard]] std::string LastIndexKey() const { return "last_index_" + Name(); }

  [[nodiscard]] int Index() const { return index_; }
  // Stores the page (kept within the pages there are), tells the listeners and remembers it.
  void SetIndex(int value);

  void CalcCountAndPage();
  void OnBeginDrag();
  void OnEndDrag();
  void OnScrollValueChange(engine::Vec2 position);
  void RefreshButtons();
  void RefreshContent();
  void MoveToPage(int pageIndex);
  void OnButtonLeftTaped();
  void OnButtonRightTaped();

  // The area's position along its width, 0 at the first page and 1 at the last.
  [[nodiscard]] float Horizontal() const;
  void SetHorizontal(float p);

  void OnBind() override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowSkeletons();
  [[nodiscard]] float PagePosition(int i) const;
  int index_ = 0;
};

// The dots under a pager: dot i is lit while the pager shows page i; a tap on the row moves the pager.
class PageIndex : public engine::Controller {
 public:
  static constexpr float kHalfWidth = 63.0f;
  static constexpr float kHalfHeight = 16.0f;

  PageIndex() : Controller("PageIndex") { interactive = true; }

  std::vector<engine::Handle<engine::Toggle>> toggles;
  engine::Handle<ScrollPage> scrollPage;

  void RefreshContent();
  void UserTapedToggle();

  void OnBind() override;
  bool HitTest(engine::Vec2 world) const override;
  void OnPointerUp(const engine::PointerEvent& e) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Action<>::Subscription subscription_;
};

}  // namespace fh::game
