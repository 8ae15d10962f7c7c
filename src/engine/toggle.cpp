/*
 * Keeps a switch's value, stored before the change is raised so that listeners read the new one,
 * and shows its on art only while enabled and unlocked.
 */
#include "engine/toggle.hpp"

namespace fh::engine {

Toggle::Toggle(std::string name, std::string art, std::string on)
    : Button(std::move(name), std::move(art)), onArt(std::move(on)) {}

void Toggle::SetOn(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (notify) onChanged.Raise(on_);
}

const std::string& Toggle::CurrentArt() const {
  if (on_ && !onArt.empty() && Enabled() && !Locked()) return onArt;
  return Button::CurrentArt();
}

}  // namespace fh::engine
