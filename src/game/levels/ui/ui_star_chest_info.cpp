/*
 * Shows the star chest's progress as a count and a bar, both read from the model once at each
 * showing, so stars gained while it is open do not appear.
 */
#include "game/levels/ui/ui_star_chest_info.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include "game/levels/chest_models.hpp"

namespace fh::game {

void UIStarChestInfo::OnBind() {
  UIBasePanel::OnBind();
  textContent = Bind<engine::Label>("Frame/Content/Text").HandleAs<engine::Label>();
  count_ = Bind<engine::Label>("Frame/Content/Progress/Label").HandleAs<engine::Label>();
  fill_ = Bind<engine::Sprite>("Frame/Content/Progress/Fill").HandleAs<engine::Sprite>();
}

void UIStarChestInfo::OnEnter() {
  UIBasePanel::OnEnter();
  const int stars = StarChestModel::Instance().GetStarCount();
  count_->SetText(std::to_string(stars) + "/" + std::to_string(StarChestModel::MAX_STARS));
  // Without the casts, integer division would leave the bar at 0 for every count below MAX_STARS.
  fill_->fillAmount = static_cast<float>(stars) / static_cast<float>(StarChestModel::MAX_STARS);
}

}  // namespace fh::game
