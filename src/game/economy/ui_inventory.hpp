// The inventory: one cell per card booster with its count (or the time left of its unlimited window), a lock
// while it is locked and a sparkle when it arrived since the inventory was last seen, and the lives cell. Its
// button on the maps wears a badge while a received booster waits to be seen; closing the inventory marks
// every booster seen.
#pragma once
#include <vector>

#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/game_items.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// The inventory button of the maps, with its badge.
class InventoryItem : public engine::Controller {
 public:
  InventoryItem() : Controller("InventoryItem") {}

  void BoosterAdded();
  void OnButtonInventoryTaped();
  [[nodiscard]] bool BadgeShown() const;

  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override { added_.Reset(); }

 private:
  engine::Handle<engine::Node> objTips_;
  Action<>::Subscription added_;
};

class UIInventory : public UIBasePanel {
 public:
  UIInventory() : UIBasePanel("UIInventory") {}

  [[nodiscard]] static bool AnyNewAdded();

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonShopTaped();

  void OnBind() override;
};

// One booster's cell; the node is named after its booster. It redraws each time the inventory opens.
class InventoryBoosterItem : public engine::Controller {
 public:
  static constexpr float kSparkleSeconds = 3.0f;

  InventoryBoosterItem() : Controller("InventoryBoosterItem") {}

  BoosterType type = BoosterType::Turnover;

  void RefreshContent();
  [[nodiscard]] bool Sparkling() const;

  void OnBind() override;

 protected:
  void OnEnable() override { RefreshContent(); }

 private:
  engine::Handle<engine::Label> textCountOrTime_;
  engine::Handle<engine::Node> objLock_;
  engine::Handle<engine::Node> picture_;
  engine::Handle<GameItems> gameItems_;
};

}  // namespace fh::game
