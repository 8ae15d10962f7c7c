// The piggy-bank panel and the map's piggy icon. The panel shows the piggy's amount and status and offers its
// purchase (product 12) once it holds enough; the grant pays the amount into the wallet and brings on the next
// piggy. The icon shows the amount, or "Full", and hides while no piggy is available.
#pragma once
#include "engine/animator.hpp"
#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/rig.hpp"
#include "game/core/action.hpp"
#include "game/economy/pulse.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIPiggyBank : public UIPanelSingleton<UIPiggyBank> {
 public:
  UIPiggyBank() : UIPanelSingleton("UIPiggyBank") {}

  engine::Handle<engine::Label> textBold;
  engine::Handle<engine::Label> textInfo;
  engine::Handle<engine::Button> buttonCollect;
  engine::Handle<engine::Label> textGemsCount;
  engine::Handle<engine::Rig> skeletonGraphicPiggy;

  // The grant of product 12, called by the host bridge.
  static void NotifyUserHaveBought();

  void OnButtonCollectTaped();
  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnCloseAnimationFinshied() override;

 private:
  Pulse buttonPulse_;  // the buy button's animation: a gentle pulse while it can be used
};

class PiggyItem : public engine::Controller {
 public:
  PiggyItem() : Controller("PiggyItem") {}

  engine::Handle<engine::Label> textPiggyText;
  engine::Handle<engine::Node> objTip;
  engine::Handle<engine::Node> content;  // shown and hidden; the item itself keeps listening

  void RefreshContent();
  void OnButtonPiggyTaped();
  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override { changed_.Reset(); }

 private:
  Action<>::Subscription changed_;
};

}  // namespace fh::game
