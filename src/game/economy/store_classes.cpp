/*
 * Ties each class name that the economy's node templates use to the C++ type built for it, in one
 * call on the given template registry.
 */
#include "game/economy/store_classes.hpp"

#include "game/economy/free_coins.hpp"
#include "game/economy/premium_delibery.hpp"
#include "game/economy/ui_all_packs.hpp"
#include "game/economy/ui_piggy_bank.hpp"
#include "game/economy/ui_store.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {

// The strings have to match the templates letter for letter, UIGemsTreasueBox and PremiumDelibery
// included, so renaming a class here means renaming it there.
void RegisterStoreClasses(engine::Templates& t) {
  t.Register<UIStore>("UIStore");
  t.Register<UIPurchaseSuccessful>("UIPurchaseSuccessful");
  t.Register<UIAllPacks>("UIAllPacks");
  t.Register<AllPacksItem>("AllPacksItem");
  t.Register<StarterPackIcon>("StarterPackIcon");
  t.Register<UIPiggyBank>("UIPiggyBank");
  t.Register<PiggyItem>("PiggyItem");
  t.Register<FreeCoins>("FreeCoins");
  t.Register<FreeCoinsTip>("FreeCoinsTip");
  t.Register<UIGemsTreasueBox>("UIGemsTreasueBox");
  t.Register<UIFreeGift>("UIFreeGift");
  t.Register<PremiumDelibery>("PremiumDelibery");
}

}  // namespace fh::game
