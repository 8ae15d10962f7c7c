#include "game/economy/economy_panels.hpp"

#include "game/core/system_notify.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/economy/ui_inventory.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/levels/ui/view_map_controller.hpp"

namespace fh::game {

void RegisterEconomyPanels(engine::Templates& t) {
  t.Register<UILives>("UILives");
  t.Register<TopLivesItem>("TopLivesItem");
  t.Register<InventoryHeartItem>("InventoryHeartItem");
  t.Register<UIBoosterStore>("UIBoosterStore");
  t.Register<UIBoosterUnlock>("UIBoosterUnlock");
  t.Register<UIBoosterReceived>("UIBoosterReceived");
  t.Register<UIRetryBooster>("UIRetryBooster");
  t.Register<InventoryItem>("InventoryItem");
  t.Register<UIInventory>("UIInventory");
  t.Register<InventoryBoosterItem>("InventoryBoosterItem");
  LinkEconomyPanels();
}

void LinkEconomyPanels() {
  auto rememberLevel = [](int level) { UILives::openPlayLevel = level; };
  MapHooks& map = MapHooks::Live();
  map.livesPanelPlayLevel = rememberLevel;
  map.boosterGiftDue = [] { return UIBoosterReceived::IsValid(); };
  SystemNotify::Instance().handlers.getOneLife = [] {
    if (UILives* panel = UILives::Instance()) panel->VideoFinishedGetOneLife();
  };
}

}  // namespace fh::game
