/*
 * Presents the languages as switches that act as one group. OnBind builds them in column order,
 * OnEnter turns on the current one, and a change passes through OnToggleChanged, which settles the
 * group, to OnToggleValueChanged, which stores the result and tells the listeners.
 */
#include "game/ui/ui_language.hpp"

#include <string>

#include "engine/label.hpp"
#include "game/localisation/language.hpp"
#include "game/ui/profile_art.hpp"

namespace fh::game {

void UILanguage::OnBind() {
  UIBasePanel::OnBind();
  toggles.clear();
  for (int column = 1; column <= kLanguageCount; ++column) {
    const std::string path = "Frame/Content/List/Content/" + std::string(LanguageCode(column));
    auto& toggle = Bind<engine::Toggle>(path);
    Bind<engine::Label>(path + "/Flag").SetText(std::string(LanguageFlag(column)));
    Bind<engine::Label>(path + "/Name").SetText(std::string(kLanguageOwnNames[static_cast<std::size_t>(column - 1)]));
    // Taken before the push, so it equals the position this switch is about to get: column 1 has
    // index 0.
    const std::size_t index = toggles.size();
    toggle.onChanged.Add([this, index](bool value) { OnToggleChanged(index, value); });
    toggles.push_back(toggle.HandleAs<engine::Toggle>());
  }
}

void UILanguage::OnEnter() {
  UIBasePanel::OnEnter();
  // Languages count from 1 and switches from 0, so language 3 selects toggles[2]. A number outside
  // the list leaves the switches as they are.
  const int current = Language::currentLanguage - 1;
  if (current < 0 || current >= static_cast<int>(toggles.size())) return;
  if (auto* toggle = toggles[static_cast<std::size_t>(current)].Get()) toggle->SetOn(true, true);
}

void UILanguage::OnToggleChanged(std::size_t index, bool value) {
  if (value) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
      if (auto* other = toggles[i].Get(); other && i != index) other->SetOn(false);
  } else if (auto* self = toggles[index].Get()) {
    self->SetOn(true);  // a tap on the language already chosen keeps it
  }
  // The group is settled first because the next step reads the switches themselves and ignores the
  // value passed.
  OnToggleValueChanged(value);
}

void UILanguage::OnToggleValueChanged(bool) {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const engine::Toggle* toggle = toggles[i].Get();
    if (!toggle || !toggle->On()) continue;
    Language::SetCurrentLangugae(static_cast<int>(i) + 1);
    if (!Language::languageChangeAction.Empty()) Language::languageChangeAction.Raise();
  }
}

}  // namespace fh::game
