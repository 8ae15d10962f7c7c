#include "engine/scroll_area.hpp"

#include <algorithm>
#include <cmath>

#include "engine/stage.hpp"
#include "engine/tween.hpp"

namespace fh::engine {
namespace {

constexpr float kRubber = 0.5f;      // share of the finger's travel past an end that the content follows
constexpr float kGlideDecay = 3.5f;  // per second, of the glide's speed
constexpr float kSpring = 14.0f;     // per second, how fast an overshoot returns
constexpr float kOvershootBrake = 20.0f;
constexpr float kRestSpeed = 4.0f;  // units a second under which a glide stops
constexpr float kMaxSpeed = 6000.0f;

}  // namespace

ScrollArea::ScrollArea(std::string name, ScrollAxis a) : Node(std::move(name)), axis(a) {
  interactive = true;
  clipChildren = true;
  content_ = AddChild<Node>("Content").GetHandle();
}

// The content's children in its own space; the area shows from its start edge (top, or left) onwards.
float ScrollArea::MeasureContent() const {
  if (contentLength) return *contentLength;
  const Rect view = LocalBox();
  const bool vertical = axis == ScrollAxis::Vertical;
  const float start = vertical ? view.y + view.h : view.x;
  float far = start;
  for (const auto& child : Content().Children()) {
    if (!child->ActiveSelf()) continue;
    const Rect b = child->LocalBox();
    const Affine m = child->LocalTransform();
    for (Vec2 corner : {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x, b.y + b.h}, Vec2{b.x + b.w, b.y + b.h}}) {
      const Vec2 p = m.Apply(corner);
      far = vertical ? std::min(far, p.y) : std::max(far, p.x);
    }
  }
  return std::abs(far - start);
}

float ScrollArea::MaxOffset() const {
  const float view = Along(size);
  return std::max(0.0f, MeasureContent() - view);
}

void ScrollArea::Apply(float offset) {
  if (offset == offset_) return;
  offset_ = offset;
  Node& c = Content();
  if (axis == ScrollAxis::Vertical)
    c.position.y = offset_;
  else
    c.position.x = -offset_;
  onScroll.Raise(offset_);
}

void ScrollArea::SetOffset(float offset) {
  if (World::HasCurrent()) World::Current().KillTween(glide_);
  velocity_ = 0.0f;
  Apply(offset);
  lastOffset_ = offset_;
}

void ScrollArea::ScrollTo(float offset, float duration) {
  SetOffset(offset_);
  if (!World::HasCurrent() || duration <= 0.0f) {
    SetOffset(offset);
    return;
  }
  glide_ = Play(*this, ValueTo(offset_, offset, duration, [this](float v) {
                         Apply(v);
                         lastOffset_ = v;
                       }).Eased(Ease::OutCubic));
}

void ScrollArea::OnPointerDown(const PointerEvent& e) {
  SetOffset(offset_);  // a touch stops a glide
  pressed_ = true;
  dragging_ = false;
  pressAlong_ = Along(e.world);
  pressOffset_ = offset_;
}

void ScrollArea::TakeOver(const PointerEvent& e) {
  SetOffset(offset_);
  pressed_ = true;
  pressAlong_ = Along(e.world);
  pressOffset_ = offset_;
  velocity_ = 0.0f;
  if (!dragging_) {
    dragging_ = true;
    onDragBegin.Raise();
  }
}

void ScrollArea::OnPointerDrag(const PointerEvent& e) {
  if (!pressed_) return;
  const float travel = Along(e.world) - pressAlong_;
  if (!dragging_) {
    if (std::abs(travel) < kDragThreshold) {
      // Going the other way: an area around this one, of the other axis, may want it.
      if (HandPressToScrollArea(*this, e)) pressed_ = false;
      return;
    }
    dragging_ = true;
    onDragBegin.Raise();
  }
  float target = pressOffset_ + FingerToOffset(travel);
  const float top = MaxOffset();
  if (target < 0.0f) target *= kRubber;
  if (target > top) target = top + (target - top) * kRubber;
  Apply(target);
}

void ScrollArea::EndDrag() {
  pressed_ = false;
  if (!dragging_) return;
  dragging_ = false;
  onDragEnd.Raise();
}

void ScrollArea::OnPointerUp(const PointerEvent&) { EndDrag(); }
void ScrollArea::OnPointerCancel() {
  velocity_ = 0.0f;
  EndDrag();
}

void ScrollArea::Update(float dt) {
  if (dt <= 0.0f) return;
  if (dragging_) {
    // The finger's speed, smoothed over a few frames, becomes the glide when it lifts.
    const float now = (offset_ - lastOffset_) / dt;
    velocity_ = std::clamp(0.6f * now + 0.4f * velocity_, -kMaxSpeed, kMaxSpeed);
    lastOffset_ = offset_;
    return;
  }
  const float top = MaxOffset();
  const float edge = std::clamp(offset_, 0.0f, top);
  float next = offset_;
  if (edge != offset_) {
    velocity_ *= std::exp(-kOvershootBrake * dt);
    next += velocity_ * dt;
    next += (edge - next) * (1.0f - std::exp(-kSpring * dt));
    if (std::abs(next - edge) < 0.25f && std::abs(velocity_) < kRestSpeed) {
      next = edge;
      velocity_ = 0.0f;
    }
  } else if (velocity_ != 0.0f) {
    next += velocity_ * dt;
    velocity_ *= std::exp(-kGlideDecay * dt);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0.0f;
  }
  Apply(next);
  lastOffset_ = offset_;
}

bool HandPressToScrollArea(Node& pressed, const PointerEvent& e) {
  if (!e.stage) return false;
  for (Node* p = pressed.Parent(); p; p = p->Parent()) {
    auto* area = dynamic_cast<ScrollArea*>(p);
    if (!area || !area->interactive) continue;
    // The nearest area along whose axis the finger went takes it: a list inside a pager, or the pager.
    const Vec2 travel = e.world - e.pressWorld;
    const float along = std::abs(area->axis == ScrollAxis::Vertical ? travel.y : travel.x);
    const float across = std::abs(area->axis == ScrollAxis::Vertical ? travel.x : travel.y);
    if (along < ScrollArea::kDragThreshold || along < across) continue;
    area->TakeOver(e);
    e.stage->Capture(*area);
    return true;
  }
  return false;
}

}  // namespace fh::engine
