// An on/off switch: a button that flips itself on each tap, shows its own art for each side and raises a
// change with the new value.
#pragma once
#include <string>

#include "engine/button.hpp"

namespace fh::engine {

class Toggle : public Button {
 public:
  // art: the off look; onArt: the on look.
  explicit Toggle(std::string name = {}, std::string art = {}, std::string onArt = {});

  std::string onArt;
  Action<bool> onChanged;

  [[nodiscard]] bool On() const { return on_; }
  // Sets the value; raises the change only when asked and the value differs.
  void SetOn(bool on, bool notify = false);

 protected:
  void OnClicked() override { SetOn(!on_, true); }
  [[nodiscard]] const std::string& CurrentArt() const override;

 private:
  bool on_ = false;
};

}  // namespace fh::engine
