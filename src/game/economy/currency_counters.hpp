// The small counters of the wallet and of the level in play: coins and gems in the top bars (a tap opens the
// store), the player's points (a sparkle when they grow, unless the level-up panel shows) and the points of
// the level being played. Each reads its source again at every change.
#pragma once
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"

namespace fh::game {

// The base of the four: a label named "Text" and, for the top bars, a button named "Button".
class CounterItem : public engine::Controller {
 public:
  using Controller::Controller;
  virtual void RefreshContent() = 0;
  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override { changed_.Reset(); }
  virtual Action<>& Source() = 0;
  virtual void OnTapped() {}

  engine::Handle<engine::Label> text_;
  Action<>::Subscription changed_;
};

class TopCoinsItem : public CounterItem {
 public:
  TopCoinsItem() : CounterItem("TopCoinsItem") {}
  void RefreshContent() override;

 protected:
  Action<>& Source() override;
  void OnTapped() override;
};

class TopGemsItem : public CounterItem {
 public:
  TopGemsItem() : CounterItem("TopGemsItem") {}
  void RefreshContent() override;

 protected:
  Action<>& Source() override;
  void OnTapped() override;
};

class TotalPointsItem : public CounterItem {
 public:
  static constexpr float kCircleSeconds = 3.0f;
  TotalPointsItem() : CounterItem("TotalPointsItem") {}
  void RefreshContent() override;
  [[nodiscard]] int EffectsPlayed() const { return effects_; }

 protected:
  Action<>& Source() override;

 private:
  int effects_ = 0;
};

class PointsItem : public CounterItem {
 public:
  PointsItem() : CounterItem("PointsItem") {}
  void RefreshContent() override;

 protected:
  Action<>& Source() override;
};

}  // namespace fh::game
