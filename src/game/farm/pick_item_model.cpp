/*
 * Keeps the pick count in stored values, writing it before actionChanged is raised so listeners
 * read the new number.
 */
#include "game/farm/pick_item_model.hpp"

#include "game/core/stored_value.hpp"

namespace fh::game {

int PickItemModel::Count() {
  count = ReadInt("pick_count");
  return count;
}

void PickItemModel::SetCount(int value) {
  count = value;
  WriteInt("pick_count", value);
  actionChanged.Raise();
}

}  // namespace fh::game
