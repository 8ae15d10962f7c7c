// Where the player sees and manages lives: the lives panel (refill, one more maximum life and a day of
// unlimited lives for gems, a life for a rewarded video, a banked bonus life), the lives counter of the maps'
// top strip and the lives cell of the inventory.
//
// The lives panel also stands between a level and a player without a life: whoever wanted to start a level
// names it in openPlayLevel before opening the panel, and once the panel closes with a life at hand the
// pre-level panel opens for that level.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class LivesModel;

class UILives : public UIPanelSingleton<UILives> {
 public:
  // The prices' order on the panel and in the configuration's list.
  enum Offer { kRefill = 0, kMaxAdd = 1, kUnlimited = 2 };
  static constexpr int kUnlimitedSeconds = 86400;
  static constexpr int kTitleLeft = 13, kTextOneLife = 25, kTextMaxAdd = 28, kTextUnlimited = 30;
  static constexpr int kTextNextLife = 49, kTextUnlimitedEnds = 50, kTextFull = 51, kTextFullShort = 52;
  static constexpr int kTextBought = 82;
  static constexpr int kTextGot = 253, kTextRefilled = 254;

  // The level to start once the panel closes with a life; -1 for none. Used once, then -1 again.
  static inline int openPlayLevel = -1;
  // The three gem prices: refill, one more maximum life, a day of unlimited lives.
  [[nodiscard]] static std::array<int, 3> Prices();

  UILives() : UIPanelSingleton("UILives") {}

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void RefreshContent() override;

  void OnButtonUseBonusTaped();
  void OnButtonWatchTaped();
  void OnButtonBuyRefillTaped();
  void OnButtonBuyMaxAddTaped();
  void OnButtonBuyUnlimitedTaped();
  // The host reports the video asked for by the watch button as watched.
  void VideoFinishedGetOneLife();

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Pay(Offer offer);
  void ShowSuccess(int contentText, bool withGot);

  LivesModel* model_ = nullptr;
  engine::Handle<engine::Label> textTimeLeft_, textLivesCount_, textMaxLives_;
  engine::Handle<engine::Label> textRefillPrice_, textMaxAddPrice_, textUnlimitedPrice_, textLeftBonusLives_;
  engine::Handle<engine::Button> buttonWatch_, buttonRefill_, buttonMax_, buttonUnlimited_, buttonUseBonus_;
  engine::Handle<engine::Node> objUnlimited_;
  engine::TimerId tick_;
};

// The lives counter of the maps' top strip: the lives on a heart and the time to the next one ("Full" while
// full), or the infinity sign and the time left while unlimited lives run. A tap opens the lives panel.
class TopLivesItem : public engine::Controller {
 public:
  TopLivesItem() : Controller("TopLivesItem") {}

  void RefreshContent();
  void OnButtonLivesTaped();

  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Label> textLivesCount_, textUnlimited_, textCountDown_;
  engine::TimerId tick_;
  std::array<Action<>::Subscription, 2> changed_;
  Action<>::Subscription language_;  // "Full" is a text
};

// The inventory's lives cell: the lives and the maximum ("3/5"), or with isUnlimited the unlimited time left.
// It redraws at every showing and while it shows; a tap opens the lives panel.
class InventoryHeartItem : public engine::Controller {
 public:
  InventoryHeartItem() : Controller("InventoryHeartItem") {}

  bool isUnlimited = false;

  void RefreshContent();
  void OnButtonTaped();
  [[nodiscard]] int Redraws() const { return redraws_; }

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Label> text_;
  std::array<Action<>::Subscription, 2> changed_;
  int redraws_ = 0;
};

}  // namespace fh::game
