// The chest-opening panel: the chest drops in, opens on a tap and lets its three rewards out one by one, each
// with its picture and "+" amount; Claim grants them once, marks the chest opened and closes the panel. A star
// chest's rewards are paid after a flight of gems to the gem counter, which outlives the panel; while the gems
// fly the star chest cannot be opened again. The ten-win reward opens the level chest of the current level
// and pays it whether or not that chest was opened before. The chest is read again at every opening, and a
// chest that cannot be opened (no longer full, already open) grants nothing.
#pragma once
#include <array>
#include <functional>

#include "engine/routine.hpp"

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/economy/game_item.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// One reward: its picture (an icon, or an emoji in a round badge for boosters) and its amount.
class RewardSlot : public engine::Node {
 public:
  RewardSlot();
  void Set(Reward reward);

 private:
  engine::Handle<engine::Sprite> icon_;
  engine::Handle<engine::Sprite> badge_;
  engine::Handle<engine::Label> emoji_;
  engine::Handle<engine::Label> amount_;
};

class UIChestOpen : public UIPanelSingleton<UIChestOpen> {
 public:
  static constexpr int kLevelChest = 0;
  static constexpr int kStarChest = 1;
  static inline int chestType = kLevelChest;  // set by the opener
  static inline bool passReward = false;      // set by the ten-win reward; cleared at the claim
  static constexpr int kGems = 8;
  static constexpr float kGemGap = 0.05f, kGemFlight = 1.4833f;
  // The star chest's gems are on their way; its rewards follow when they land.
  [[nodiscard]] static bool GemsFlying() { return gemsFlying_; }

  UIChestOpen() : UIPanelSingleton("UIChestOpen") {}

  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonClaimTaped();
  void OnButtonOpenTaped();
  // The rewards shown now.
  [[nodiscard]] const std::array<Reward, 3>& Shown() const { return shown_; }

  void OnBind() override;

 private:
  std::array<engine::Handle<RewardSlot>, 3> slots_;
  std::array<engine::Vec2, 3> homes_{};  // where the cards settle, as the template places them
  engine::Handle<engine::Label> title_;
  engine::Handle<engine::Sprite> chest_;
  engine::Routine DropIn();
  engine::Routine Open();
  void FlyGems();
  std::array<Reward, 3> shown_{};
  engine::Handle<engine::Node> open_, claim_;
  bool claimed_ = false;
  bool opening_ = false;
  bool pass_ = false;
  static inline bool gemsFlying_ = false;
};

}  // namespace fh::game
