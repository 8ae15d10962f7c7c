/*
 * Keeps the shovel count field in step with its stored value and raises separate actions for count
 * writes and mode changes.
 */
#include "game/farm/shovel_item_model.hpp"

#include "game/core/stored_value.hpp"

namespace fh::game {

int ShovelItemModel::Count() {
  count = ReadInt("shovel_count");
  return kShownCount;
}

void ShovelItemModel::SetCount(int value) {
  count = value;
  WriteInt("shovel_count", value);
  actionCountChanged.Raise();
}

void ShovelItemModel::SetIsChecked(bool checked) {
  isChecked = checked;
  actionCheckChanged.Raise();
}

}  // namespace fh::game
