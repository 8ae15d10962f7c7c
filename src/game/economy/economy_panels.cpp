/*
 * Registers the controllers for lives, boosters and inventory with the engine's templates in one
 * call, each under a string spelled like its class, so renaming a class means looking at its
 * string too.
 */
#include "game/economy/economy_panels.hpp"

#include "game/economy/ui_booster_panels.hpp"
#include "game/economy/ui_inventory.hpp"
#include "game/economy/ui_lives.hpp"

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
}

}  // namespace fh::game
