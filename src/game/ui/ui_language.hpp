// The language picker: one switch per language, in column order, the current one on. Switching another on
// stores that language at once and every text label follows, while the picker stays open.
#pragma once
#include <vector>

#include "engine/handle.hpp"
#include "engine/toggle.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UILanguage : public UIBasePanel {
 public:
  UILanguage() : UIBasePanel("UILanguage") {}

  // Element i stands for column i + 1.
  std::vector<engine::Handle<engine::Toggle>> toggles;

  void OnBind() override;
  void OnEnter() override;
  // Stores the column of every switch that is on, in array order, raising the change after each.
  void OnToggleValueChanged(bool value);

 private:
  // Keeps the switches one group: the one switched on turns the others off, and the one on cannot be
  // switched off by a second tap.
  void OnToggleChanged(std::size_t index, bool value);
};

}  // namespace fh::game
