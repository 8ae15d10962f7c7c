#include "game/ui/name_field.hpp"

#include "game/levels/user_level_model.hpp"

namespace fh::game {
namespace {

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0, i = 0;
  for (; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && seen++ == count) break;
  }
  return std::string(text.substr(0, i));
}

}  // namespace

bool ApplyNameInput(std::string_view typed) {
  const std::string name = FirstCharacters(typed, kNameMaxCharacters);
  if (name.empty()) return false;
  UserLevelModel::Instance().SetName(name);
  return true;
}

void NameField::OnFocusChanged(bool focused) {
  const bool ended = Focused() && !focused;
  InputField::OnFocusChanged(focused);
  if (ended) onEndEdit.Raise(Text());
}

}  // namespace fh::game
