// The one rule by which an amount of any reward kind reaches the player (GameItems::AddItem), and the small
// icon that shows one kind: one child per kind, in kind order, of which only the chosen one shows.
//
//   GameItems::AddItem(GameItem::Wild, 2);   // two Wild boosters, marked as newly received
#pragma once
#include <vector>

#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "game/economy/game_item.hpp"

namespace fh::game {

class GameItems : public engine::Node {
 public:
  GameItems() : Node("GameItems") {}

  // Gems, coins and points through the wallet, lives through the lives model, boosters (4 to 10) with the
  // bonus flag; any other value does nothing. The amount is passed on unchanged.
  static void AddItem(GameItem item, int count);

  GameItem gameItem = GameItem::Gems;
  std::vector<engine::Handle<engine::Node>> objItems;  // element i shows kind i; the children when unset

  void SetItem(GameItem value);
  void RefreshContent();

 protected:
  void Start() override { RefreshContent(); }
};

}  // namespace fh::game
