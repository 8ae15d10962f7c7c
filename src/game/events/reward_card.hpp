// The card of one reward entry: the reward's picture, its amount, and for a timed entry its duration on a
// badge. The calendar, the reward box and the quest rows show rewards with it.
#pragma once
#include <string>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/economy/game_item.hpp"

namespace fh::game {

// The picture of a reward kind.
[[nodiscard]] const char* RewardArt(GameItem item);

class Rewards : public engine::Node {
 public:
  static constexpr float kWidth = 124.0f, kHeight = 150.0f;
  Rewards();

  int gameItemsCount = 0;
  int gameItemsSecondes = 0;
  GameItem gameItem = GameItem::Gems;

  void Init(int gameItemCount, int unlimitedS, GameItem gameItems, bool isOverturn);
  // "1H " for an hour or more, else the whole minutes ("30M ").
  [[nodiscard]] static std::string SecondsText(int unlimitedS);
  void ShowIcon(bool show);

  engine::Handle<engine::Sprite> item;
  engine::Handle<engine::Node> unlimitedSeconds;
  engine::Handle<engine::Label> secondsText;
  engine::Handle<engine::Label> countText;
};

}  // namespace fh::game
