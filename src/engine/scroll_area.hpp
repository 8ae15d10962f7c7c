// A scrolling viewport: its content moves along one axis under the finger, glides on after a flick, springs
// back past either end, and is clipped to the area's box. A press that starts on a button inside is handed
// over to the area once the finger has travelled a few units along the axis.
#pragma once
#include <optional>
#include <string>

#include "engine/action.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace fh::engine {

struct PointerEvent;

enum class ScrollAxis { Horizontal, Vertical };

class ScrollArea : public Node {
 public:
  // Travel along the axis, in design units, before a press becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

  explicit ScrollArea(std::string name = {}, ScrollAxis axis = ScrollAxis::Vertical);

  ScrollAxis axis;
  // The node whose children scroll; templates put an area's children here.
  [[nodiscard]] Node& Content() const { return *content_.Get(); }
  // The content's length along the axis; unset, it is measured from the content's active children.
  std::optional<float> contentLength;

  // Offset of the content along the axis: 0 shows its start (the top, or the left edge).
  [[nodiscard]] float Offset() const { return offset_; }
  void SetOffset(float offset);  // stops any glide; may lie outside the range, then springs back
  // Glides to an offset over a time (a pager snapping to a page); a touch stops it.
  void ScrollTo(float offset, float duration);
  [[nodiscard]] float MaxOffset() const;  // 0 when the content fits
  [[nodiscard]] bool Dragging() const { return dragging_; }
  [[nodiscard]] float Velocity() const { return velocity_; }

  Action<> onDragBegin;
  Action<> onDragEnd;
  Action<float> onScroll;  // the new offset

  // Starts a drag from a press that another node took (see HandPressToScrollArea).
  void TakeOver(const PointerEvent& e);

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerCancel() override;
  void Update(float dt) override;

 private:
  [[nodiscard]] float Along(Vec2 v) const { return axis == ScrollAxis::Vertical ? v.y : v.x; }
  // Content moves with the finger: up for a vertical area, left for a horizontal one.
  [[nodiscard]] float FingerToOffset(float travel) const { return axis == ScrollAxis::Vertical ? travel : -travel; }
  [[nodiscard]] float MeasureContent() const;
  void Apply(float offset);
  void EndDrag();

  Handle<Node> content_;
  TweenId glide_;
  float offset_ = 0.0f;
  float velocity_ = 0.0f;  // offset units a second
  float lastOffset_ = 0.0f;
  bool pressed_ = false;
  bool dragging_ = false;
  float pressAlong_ = 0.0f;
  float pressOffset_ = 0.0f;
};

// Called by a pressed node inside an area as the finger moves: past the threshold along the area's axis the
// area takes the press (through Stage::Capture, which cancels the node's press). True when it was handed over.
bool HandPressToScrollArea(Node& pressed, const PointerEvent& e);

}  // namespace fh::engine
