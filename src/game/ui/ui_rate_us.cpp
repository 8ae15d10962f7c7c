/*
 * Turns a tap on a star, or on the rate button, into a good or bad answer counted by
 * ItemRateModel, then closes the panel. A good answer also messages the host. RateItem listens to
 * the model's actionChange and hides itself once either count reaches its limit.
 */
#include "game/ui/ui_rate_us.hpp"

#include <string>

#include "game/core/system_porting.hpp"
#include "game/events/item_rate_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {
namespace {

constexpr const char* kStarOn = "star_filled";
constexpr const char* kStarOff = "star_empty";

}  // namespace

void UIRateUs::OnBind() {
  UIBasePanel::OnBind();
  for (int i = 0; i < kStars; ++i) {
    auto& star = Bind<engine::Button>("Frame/Content/Stars/Star" + std::to_string(i + 1));
    star.clickSound.clear();
    // A copy for each star, since i has moved on by the time of the tap. The third star holds 3,
    // so it takes the high branch.
    const int count = i + 1;
    star.onClick.Add([this, count] {
      ShowStars(count);
      if (count <= 2) {
        OnButton12Taped();
      } else {
        OnButton35Taedp();
      }
    });
    stars_[static_cast<std::size_t>(i)] = star.HandleAs<engine::Sprite>();
  }
  auto& rate = Bind<engine::Button>("Frame/Content/ButtonRate");  // the five-star answer in one tap
  rate.clickSound.clear();
  rate.onClick.Add([this] {
    ShowStars(kStars);
    OnButton35Taedp();
  });
}

void UIRateUs::OnEnter() {
  UIBasePanel::OnEnter();
  // The panel is kept between openings, so the stars of the last answer are put out here.
  ShowStars(0);
}

void UIRateUs::ShowStars(int count) {
  for (int i = 0; i < kStars; ++i)
    if (auto* star = stars_[static_cast<std::size_t>(i)].Get()) star->SetArt(i < count ? kStarOn : kStarOff);
}

void UIRateUs::OnButton12Taped() {
  PlayUiEffect("button_taped");
  ItemRateModel::BadTaped();
  OnCloseButtonTaped();
}

void UIRateUs::OnButton35Taedp() {
  PlayUiEffect("button_taped");
  ItemRateModel::GoodTaped();
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_GOTO_RATE);
  OnCloseButtonTaped();
}

void UIRateUs::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  // Runs after the base step, which takes this panel off the stack, so the chain starts without it
  // there.
  wiring::CheckMapPopUp();
}

RateItem::RateItem(std::string name) : Button(std::move(name)) {
  clickSound.clear();
  onClick.Add([this] { OnButtonRateTaped(); });
}

void RateItem::Start() {
  Refresh();
  changed_ = ItemRateModel::actionChange.Subscribe([this] { Refresh(); });
}

void RateItem::Refresh() {
  // The first entry is the threshold: with a list starting at 20 the button stays hidden at level
  // 19. An empty list gives 0.
  const auto& levels = ItemRateModel::popUplevels();
  const int first = levels.empty() ? 0 : levels.front();
  SetActive(ItemRateModel::GetUserGoodTimes() < kMostAnswers && ItemRateModel::GetUserBadTimes() < kMostAnswers &&
            LevelDataManager::Instance().CurrentLevel() >= first);
}

void RateItem::OnButtonRateTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
}

}  // namespace fh::game
