// The two chests of the maps. A level chest belongs to every tenth level and can be opened, once, while that
// level is the current one; a chest whose level was left unopened is missed. The star chest fills with the
// stars of won levels and opens at 20, then starts again empty. Each chest gives three rewards.
#pragma once
#include <array>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/economy/game_item.hpp"

namespace fh::game {

using ChestRewards = std::array<Reward, 3>;

class LevelChestModel : public BaseSingleton<LevelChestModel> {
 public:
  static constexpr int kRows = 43;  // chest N uses row N mod 43

  [[nodiscard]] bool IsOpened(int chestIndex) const;
  void SetOpened(int chestIndex);
  [[nodiscard]] GameItem GetItemType(int chestIndex, int itemIndex) const;
  [[nodiscard]] int GetItemCount(int chestIndex, int itemIndex) const;
  [[nodiscard]] ChestRewards Rewards(int chestIndex) const;

  // Chest N is the chest of level 10 N.
  [[nodiscard]] static int ChestOfLevel(int level) { return level / 10; }
  // The next multiple of ten above a level, the target the chest item names.
  [[nodiscard]] static int NextChestLevel(int level) { return level - level % 10 + 10; }
  // The chest of the current level can be opened now.
  [[nodiscard]] bool CanOpen(int currentLevel) const;
  // Grants the three rewards of the current level's chest and marks it opened; false, granting nothing, when
  // it cannot be opened.
  bool Claim(int currentLevel);

  Action<> actionChestOpened;
};

class StarChestModel : public BaseSingleton<StarChestModel> {
 public:
  static constexpr int MAX_STARS = 20;
  static constexpr int kFixedChests = 10;  // later chests draw their rewards

  [[nodiscard]] int GetStarCount() const;
  // One more star, while the chest is not full.
  void AddOneStar();
  [[nodiscard]] bool IsFull() const { return GetStarCount() >= MAX_STARS; }
  // Star chests opened so far.
  [[nodiscard]] int GetChestIndex();
  // Empties the chest and moves on to the next one.
  void SetOpened();

  // The rewards of the chest now filling. From the eleventh chest on they are drawn when first asked for and
  // kept with the chest, so what is shown is what is granted.
  [[nodiscard]] GameItem GetItemType(int itemIndex);
  [[nodiscard]] int GetItemCount(int itemIndex);
  [[nodiscard]] ChestRewards Rewards();
  // Grants the rewards of the full chest and opens it; false, granting nothing, when it is not full, so a
  // chest is never claimed twice.
  bool Claim();
  // The one-time pointer at the open button shows on a full chest until the button was first tapped.
  [[nodiscard]] bool ShowsOpenPointer() const;
  void SetOpenButtonTapped();

  Action<> actionStarChanged;
  Action<> actionChestChanged;

 private:
  int chestIndex_ = 0;
};

}  // namespace fh::game
