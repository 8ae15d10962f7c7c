// The chest-opening panel: the three rewards of the level chest of the current level, or of the star chest,
// each with its picture and "+" amount; Claim grants them, marks the chest opened and closes the panel.
// The chest is read again at every opening, and a chest that cannot be opened (no longer full, already open)
// grants nothing.
#pragma once
#include <array>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/levels/level_hooks.hpp"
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

  UIChestOpen() : UIPanelSingleton("UIChestOpen") {}

  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonClaimTaped();
  // The rewards shown now.
  [[nodiscard]] const std::array<Reward, 3>& Shown() const { return shown_; }

  void OnBind() override;

 private:
  std::array<engine::Handle<RewardSlot>, 3> slots_;
  engine::Handle<engine::Label> title_;
  engine::Handle<engine::Sprite> chest_;
  std::array<Reward, 3> shown_{};
  bool claimed_ = false;
};

}  // namespace fh::game
