// A button: art that squashes while pressed and fires its click when the finger lifts inside it. Pressed,
// disabled and locked states look different (their own art, else a tint; locked also shows a padlock badge).
// Its hit box is at least 64 units each way however small the art, and a press that starts on it inside a
// scroll area is handed to the area once the finger travels.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/action.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace fh::engine {

struct PointerEvent;

inline constexpr float kMinHitSize = 64.0f;

class Button : public Sprite {
 public:
  explicit Button(std::string name = {}, std::string art = {});

  Action<> onClick;
  Action<> onLockedClick;  // a tap on a locked button (to say why it is locked)

  std::string pressedArt;   // empty: the normal art, darkened
  std::string disabledArt;  // empty: the normal art, greyed
  std::string lockedArt;    // empty: the normal art, dimmed
  std::string lockBadgeArt = "art/badge_padlock.svg";
  std::string clickSound;  // a clip name for the sound hook; empty is silent

  // Plays a named clip; set by the game once its audio is up. Empty: buttons are silent.
  static std::function<void(const std::string&)>& SoundHook();

  // A disabled button takes no press and greys, children included (through its tint).
  void SetEnabled(bool enabled);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetLocked(bool locked);
  [[nodiscard]] bool Locked() const { return locked_; }
  [[nodiscard]] bool IsPressed() const { return pressed_; }

  // Shows a text on the button's face through its child label "Label", made on first use for a button
  // built in code (templates give their buttons a label of their own).
  void SetLabel(std::string text);

  // What a completed tap does: sound, then the click (or the locked click).
  void Click();

  bool HitTest(Vec2 world) const override;

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnPointerCancel() override;
  void OnDisable() override;
  [[nodiscard]] const std::string& CurrentArt() const override;
  [[nodiscard]] Colour CurrentColour() const override;
  // Runs on a click before the listeners hear it; a toggle flips itself here.
  virtual void OnClicked() {}

 private:
  void Squash(bool down);
  void PlaceBadge();

  bool enabled_ = true;
  bool locked_ = false;
  bool pressed_ = false;
  bool squashed_ = false;
  Colour enabledTint_;             // the tint to return to when enabled again
  std::optional<Vec2> restScale_;  // the scale to return to after a squash
  TweenId squash_;
  Handle<Sprite> badge_;
};

}  // namespace fh::engine
