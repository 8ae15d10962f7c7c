// The store: gems and bundles for real money, and coins for gems. A buy button only asks the host; the
// product is granted when the host reports it (NotifyUserHaveBought), every time it does. Each opening counts
// a store visit, and each closing looks whether an offer pack has become due.
//
// UIPurchaseSuccessful is the confirmation every gem or bundle grant opens; its button and its close button
// close it.
#pragma once
#include <array>
#include <vector>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "game/core/system_porting.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIStore : public UIBasePanel {
 public:
  // Gems of each product, by product number minus 1 (the piggy bank and the farm packs grant elsewhere).
  static constexpr std::array<int, 16> GemsCount = {100,  500,  1000,  2500, 5000, 10000, 500, 1000,
                                                    2500, 5000, 10000, 0,    0,    0,     0,   200};
  static constexpr std::array<int, 3> GemsSpend = {120, 500, 2000};
  static constexpr std::array<int, 3> CoinsCount = {2000, 10000, 50000};

  // A bundle's extras: a count of each of the six boosters Turnover to Undo, seconds of unlimited Turnover,
  // Add3Cards and AddJoker, and seconds of unlimited lives.
  struct Bundle {
    InAppPurchaseItem product;
    int boosters;
    int unlimitedBoosterSeconds;
    int unlimitedLivesSeconds;
  };
  static constexpr std::array<Bundle, 6> kBundles = {{
      {InAppPurchaseItem::bundle0, 1, 3600, 0},
      {InAppPurchaseItem::bundle1, 1, 3600, 0},
      {InAppPurchaseItem::bundle2, 2, 43200, 0},
      {InAppPurchaseItem::bundle3, 4, 86400, 21600},
      {InAppPurchaseItem::bundle4, 10, 259200, 43200},
      {InAppPurchaseItem::bundle5, 24, 604800, 86400},
  }};
  [[nodiscard]] static const Bundle* FindBundle(InAppPurchaseItem product);
  // The tiles that show when the store opens; the others wait for the More button.
  static constexpr std::array<int, 2> kFirstTiles = {2, 3};

  UIStore() : UIBasePanel("UIStore") {}

  // The grant of products 1 to 11 and 16, called by the host bridge.
  static void NotifyUserHaveBought(InAppPurchaseItem product);

  void OnButtonBuyTaped(int product);
  void OnButtonBuyCoinsTaped(int offer);
  void OnButtonMoreTaped();

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;

  struct Tile {
    engine::Handle<engine::Node> node;
    int product = 0;
  };
  std::vector<Tile> storeItems;  // template order
  engine::Handle<engine::Button> buttonMore;

 private:
  // Puts the showing tiles side by side, centred when they fit, and scrolls back to the start.
  void LayoutTiles();
  void FillTile(const Tile& tile);

  engine::Handle<engine::ScrollArea> scroll_;
};

class UIPurchaseSuccessful : public UIBasePanel {
 public:
  UIPurchaseSuccessful() : UIBasePanel("UIPurchaseSuccessful") {}
  void OnEnter() override;
  // Kept for the template's buttons: it does nothing.
  void OnButtonBuyCoinsTaped(int) {}
};

}  // namespace fh::game
