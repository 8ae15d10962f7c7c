// The farm tutorial's six flags, each a stored integer read as true exactly when it holds 1. The steps are
// marked done where the player performs them; FarmGuide (farm_guide.hpp) shows the next due step.
#pragma once
#include "game/core/base_singleton.hpp"

namespace fh::game {

struct FarmGuideFlags : BaseSingleton<FarmGuideFlags> {
  static constexpr const char* kFirstOpen = "guide_first_open";
  static constexpr const char* kPlayFirstGame = "guide_play_first_game";
  static constexpr const char* kUseSickleReady = "guide_use_sickle_ready";
  static constexpr const char* kUseSickle = "guide_use_sickle";
  static constexpr const char* kUseShovelReady = "guide_use_shovel_ready";
  static constexpr const char* kUseShovel = "guide_use_shovel";

  // Step 4's readiness as this run of the game saw it: true only after a harvest payout since the game began.
  bool isReadyUseShovel = false;

  [[nodiscard]] static bool Get(const char* key);
  static void Store(const char* key, bool value);
};

}  // namespace fh::game
