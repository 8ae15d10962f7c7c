// The two chests on the maps. The level chest names the next tenth level and opens while a tenth level is the
// current one (a chest whose level was left unopened is missed); the star chest fills with the carried stars
// and opens at 20, and its arrival point is where the maps' stars fly to. Tapping a chest tells what it
// needs; its open button opens the chest-opening panel.
#pragma once
#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

// Template: a button "ButtonInfo" (the chest's picture), a label "TargetLevel" and a button "ButtonOpen".
class LevelChestItem : public engine::Controller {
 public:
  LevelChestItem() : Controller("LevelChestItem") {}

  engine::Handle<engine::Label> textTargetLevel;
  engine::Handle<engine::Node> objOpen;
  engine::Handle<engine::Node> saChest;  // the chest's picture; it wobbles while the chest can be opened

  void Refresh();
  void OnButtonInfoTaped();
  void OnButtonOpenTaped();
  [[nodiscard]] bool Openable() const;

  void OnBind() override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  Action<>::Subscription opened_;
  Action<>::Subscription language_;  // the captions are built from texts
  engine::TweenId wobble_;
};

// Template: "ButtonInfo" (the picture), "StarEndPos" (where stars land), a progress bar "Progress" with its
// label, "ButtonOpen" and the one-time pointer "Guide" (an OnlyOneGuide).
class StarChestItem : public engine::Controller {
 public:
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kEffectSeconds = 1.5f;

  StarChestItem() : Controller("StarChestItem") {}

  engine::Handle<engine::Label> textCurrentMaxStars;
  engine::Handle<engine::Sprite> ImageProgress;
  engine::Handle<engine::Node> objOpen;
  engine::Handle<engine::Node> saChest;
  engine::Handle<engine::Node> transformStar;
  engine::Handle<OnlyOneGuide> onlyOneGuide;

  void Refresh();
  void OnStarChanged();
  void OnButtonInfoTaped();
  void OnButtonOpenTaped();

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Action<>::Subscription starChanged_;
  Action<>::Subscription chestChanged_;
  Action<>::Subscription language_;
  engine::TweenId fill_;
  engine::TweenId wobble_;
};

}  // namespace fh::game
