/*
 * Turns pointer events into a press, a squash tween and at last a click. Pointer down starts the
 * press, lifting or cancelling ends it, and a lift inside goes on to Click, which picks the normal
 * or the locked listeners. Art and shade are worked out from the state flags on request.
 * restScale_ is held from the first squash until the release tween ends, so quick repeated presses
 * return to the same scale.
 */
#include "engine/button.hpp"

#include <algorithm>

#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"

namespace fh::engine {
namespace {

constexpr float kSquash = 0.92f;
constexpr float kSquashDown = 0.07f;
constexpr float kSquashUp = 0.18f;
constexpr Colour kPressedShade{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Colour kDisabledShade{0.62f, 0.62f, 0.62f, 0.85f};
constexpr Colour kDisabledTree{0.82f, 0.82f, 0.82f, 1.0f};
constexpr Colour kLockedShade{0.72f, 0.70f, 0.68f, 1.0f};
constexpr float kBadgeSize = 56.0f;
constexpr float kLabelWidth = 0.78f;
constexpr float kLabelHeight = 0.62f;
constexpr float kLabelRise = 0.07f;
constexpr std::uint32_t kLabelOutline = 0xff23512f;  // deep moss

}  // namespace

Button::Button(std::string name, std::string art) : Sprite(std::move(name), std::move(art)) { interactive = true; }

std::function<void(const std::string&)>& Button::SoundHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void Button::SetEnabled(bool enabled) {
  // Without this return, a second disable would save the already greyed tint as the one to
  // restore.
  if (enabled == enabled_) return;
  // The whole button, label and icon too, greys while disabled.
  if (!enabled) {
    enabledTint_ = tint;
    tint = tint * kDisabledTree;
  } else {
    // Replaces whatever tint was set while the button was disabled.
    tint = enabledTint_;
  }
  enabled_ = enabled;
  if (!enabled && pressed_) OnPointerCancel();
}

void Button::SetLocked(bool locked) {
  locked_ = locked;
  // The badge is made on the first lock; later calls just show or hide it.
  if (locked && !badge_ && !lockBadgeArt.empty()) {
    auto& badge = AddChild<Sprite>("LockBadge", lockBadgeArt);
    badge.preserveAspect = true;
    badge.size = {kBadgeSize, kBadgeSize};
    badge_ = badge.HandleAs<Sprite>();
  }
  if (Sprite* badge = badge_.Get()) {
    PlaceBadge();
    badge->SetActive(locked);
  }
}

void Button::SetLabel(std::string text) {
  auto* label = FindAs<Label>("Label");
  if (!label) {
    // The face of a pill button: a little above the middle, clear of the rounded ends and the lip below.
    label = &AddChild<Label>("Label");
    // Measured once, when the label is made: a 300 by 100 button gets a 234 by 62 label raised by
    // 7.
    label->size = {size.x * kLabelWidth, size.y * kLabelHeight};
    label->position = {0, size.y * kLabelRise};
    label->style.size = std::max(kMinTextSize, size.y * kLabelHeight * 0.7f);
    label->style.outlineWidth = 3;
    label->style.outlineColour = kLabelOutline;
  }
  label->SetText(std::move(text));
}

// The badge sits on the top-right corner of the art.
void Button::PlaceBadge() {
  const Rect box = LocalBox();
  // 0.35 of 56 puts the badge's position 19.6 units in from the right and top edges.
  badge_->position = {box.x + box.w - kBadgeSize * 0.35f, box.y + box.h - kBadgeSize * 0.35f};
}

const std::string& Button::CurrentArt() const {
  // The first state that applies wins, and if its art is empty the normal art is used, not the
  // next state's. CurrentColour must keep the same order, or shade and art would show different
  // states.
  const std::string* pick = nullptr;
  if (!enabled_)
    pick = &disabledArt;
  else if (locked_)
    pick = &lockedArt;
  else if (pressed_)
    pick = &pressedArt;
  return pick && !pick->empty() ? *pick : Art();
}

// A state without its own art is shown by shading the normal art.
Colour Button::CurrentColour() const {
  Colour shade;
  if (!enabled_ && disabledArt.empty())
    shade = kDisabledShade;
  else if (enabled_ && locked_ && lockedArt.empty())
    shade = kLockedShade;
  else if (enabled_ && !locked_ && pressed_ && pressedArt.empty())
    shade = kPressedShade;
  return colour * shade;
}

bool Button::HitTest(Vec2 world) const {
  const Vec2 p = WorldToLocal(world);
  const Rect b = LocalBox();
  const float w = std::max(b.w, kMinHitSize), h = std::max(b.h, kMinHitSize);
  // Grows evenly about the middle: a box 40 wide from x = -20 becomes 64 wide from x = -32.
  const Rect grown{b.x + (b.w - w) / 2, b.y + (b.h - h) / 2, w, h};
  return grown.Contains(p);
}

void Button::Squash(bool down) {
  // Drags call this on every move, so only a change of state may start a tween.
  if (down == squashed_ || !World::HasCurrent()) return;
  squashed_ = down;
  // A press during the release finds scale part-way; saving that would leave the button smaller
  // after each quick tap.
  if (down && !restScale_) restScale_ = scale;
  if (!restScale_) return;
  World& world = World::Current();
  world.KillTween(squash_);
  const Vec2 rest = *restScale_;
  if (down) {
    squash_ = Play(*this, ScaleTo(*this, rest * kSquash, kSquashDown).Eased(Ease::OutQuad));
  } else {
    squash_ = Play(*this, ScaleTo(*this, rest, kSquashUp).Eased(Ease::OutBack).Then([this, rest] {
      // Forgetting the rest scale here lets the next press pick up a scale set from code in
      // between.
      scale = rest;
      restScale_.reset();
    }));
  }
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!enabled_) return;
  pressed_ = true;
  Squash(true);
}

void Button::OnPointerDrag(const PointerEvent& e) {
  if (!pressed_) return;
  if (HandPressToScrollArea(*this, e)) return;  // the scroll area cancels this press
  // Sliding off relaxes the button but keeps the press, so sliding back squashes it again and can
  // still click.
  Squash(e.inside);
}

void Button::OnPointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  // Cleared before Click, so listeners see the button as released.
  pressed_ = false;
  Squash(false);
  if (e.inside && enabled_) Click();
}

void Button::OnPointerCancel() {
  if (!pressed_) return;
  pressed_ = false;
  Squash(false);
}

void Button::OnDisable() {
  pressed_ = false;
  squashed_ = false;
  if (restScale_) {
    // The tween must go first, or it could write over the restored scale.
    if (World::HasCurrent()) World::Current().KillTween(squash_);
    scale = *restScale_;
    restScale_.reset();
  }
}

void Button::Click() {
  if (!enabled_) return;
  if (!clickSound.empty() && SoundHook()) SoundHook()(clickSound);
  // A locked tap has made its sound by now but skips OnClicked, so a toggle does not flip.
  if (locked_) {
    onLockedClick.Raise();
    return;
  }
  OnClicked();
  onClick.Raise();
}

}  // namespace fh::engine
