/*
 * Loads and stores the sickle count; a write updates field and store before listeners are told.
 */
#include "game/farm/sickle_item_model.hpp"

#include "game/core/stored_value.hpp"

namespace fh::game {

int SickleItemModel::Count() {
  count = ReadInt("Sickle_count");
  return kShownCount;
}

void SickleItemModel::SetCount(int value) {
  count = value;
  WriteInt("Sickle_count", value);
  actionChanged.Raise();
}

}  // namespace fh::game
