/*
 * Cuts typed text to the stored name and reports the end of editing when a field loses focus.
 */
#include "game/ui/name_field.hpp"

#include "engine/utf8.hpp"
#include "game/levels/user_level_model.hpp"

namespace fh::game {
bool ApplyNameInput(std::string_view typed) {
  const std::string name = engine::FirstCharacters(typed, kNameMaxCharacters);
  if (name.empty()) return false;
  UserLevelModel::Instance().SetName(name);
  return true;
}

void NameField::OnFocusChanged(bool focused) {
  // Worked out before the base call, which may change Focused().
  const bool ended = Focused() && !focused;
  InputField::OnFocusChanged(focused);
  if (ended) onEndEdit.Raise(Text());
}

}  // namespace fh::game
