// The player's experience rank: 100 ranks (0-based, shown plus one), each left after a fixed amount of
// experience; the player's name, avatar picture and frame. Experience comes only through AddExp, one point per
// rank fragment; a surplus carries into the following ranks. At the last rank experience stops at its
// threshold: the bar is full and the rank stays.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class UserLevelModel : public BaseSingleton<UserLevelModel> {
 public:
  static constexpr int kRanks = 100;
  static constexpr int kLastRank = kRanks - 1;
  static const std::array<int, kRanks> levelExp;  // experience needed to leave each rank

  UserLevelModel();

  [[nodiscard]] int level() const { return level_; }  // 0-based
  [[nodiscard]] int currentExp() const { return currentExp_; }
  [[nodiscard]] float per() const { return per_; }  // fill of the rank bar, 0 to 1

  void AddExp(int exp);

  // The stored name, or the text of id 88 ("Player") while none is stored.
  [[nodiscard]] std::string Name() const;
  void SetName(std::string_view name);  // no callback
  [[nodiscard]] int AvatarIndex() const;
  void SetAvatarIndex(int index);
  [[nodiscard]] int FrameIndex() const;
  void SetFrameIndex(int index);

  // What a rank unlocks in the avatar picker: avatar i from rank i on, frame i once (rank + 1) div 5 reaches i.
  [[nodiscard]] static bool IsAvatarUnlocked(int rank, int avatar) { return avatar <= rank; }
  [[nodiscard]] static bool IsFrameUnlocked(int rank, int frame) { return frame <= (rank + 1) / 5; }
  // For the level-up panel with new rank L (0-based): whether L brings a new frame, and the next shown rank
  // that will.
  [[nodiscard]] static bool IsNewFrameRank(int rank) { return rank % 5 == 4; }
  [[nodiscard]] static int NextNewFrameShownRank(int rank) { return rank - ((rank + 1) % 5) + 6; }
  // The level-up reward: full lives and one sickle.
  static void ClaimLevelUpReward();

  Action<> acionExpChanged;           // after every gain
  Action<> acionLevelChanged;         // once per rank gained
  Action<> actionAvatarFrameChanged;  // an avatar or frame was chosen

 private:
  void UpdatePer();

  int level_ = 0;
  int currentExp_ = 0;
  float per_ = 0.0f;
};

}  // namespace fh::game
