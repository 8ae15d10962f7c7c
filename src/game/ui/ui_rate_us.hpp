// The rating prompt: one to five stars. The two low answers are only counted; the three high answers are
// counted and send the player to the store's rating page through the host. Whenever the panel closes, the
// map's pop-up chain runs again. RateItem is the map's rate button, shown until the player has answered twice
// either way.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIRateUs : public UIBasePanel {
 public:
  static constexpr int kStars = 5;

  UIRateUs() : UIBasePanel("UIRateUs") {}

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;

  void OnButton12Taped();
  void OnButton35Taedp();

 private:
  // Lights the stars up to the one chosen, so the answer shows while the panel pops out.
  void ShowStars(int count);

  std::array<engine::Handle<engine::Sprite>, kStars> stars_;
};

class RateItem : public engine::Button {
 public:
  static constexpr int kMostAnswers = 2;

  explicit RateItem(std::string name = "RateItem");

  void Refresh();
  void OnButtonRateTaped();

 protected:
  void Start() override;

 private:
  Action<>::Subscription changed_;
};

}  // namespace fh::game
