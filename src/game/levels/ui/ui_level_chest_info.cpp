/*
 * Puts the next chest level, worked out from the current level at each showing, between two texts
 * in the player's language.
 */
#include "game/levels/ui/ui_level_chest_info.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {
namespace {
constexpr int kTextReachLevel = 55;
constexpr int kTextToOpen = 56;
}  // namespace

void UILevelChestInfo::OnBind() {
  UIBasePanel::OnBind();
  textContent = Bind<engine::Label>("Frame/Content/Text").HandleAs<engine::Label>();
}

void UILevelChestInfo::OnEnter() {
  UIBasePanel::OnEnter();
  const int target = LevelChestModel::NextChestLevel(LevelDataManager::Instance().CurrentLevel());
  // The number always stands between the two texts, so both must read correctly around it in every
  // language.
  if (engine::Label* label = textContent.Get())
    label->SetText(TextOf(kTextReachLevel) + " " + std::to_string(target) + " " + TextOf(kTextToOpen));
}

}  // namespace fh::game
