// The timed challenge, built in and switched off: it would start a 60-hour ladder when the number of open
// levels reaches one of six values, all beyond the map's last level, and its availability always answers no.
// It still listens for new open levels, and the hub and the level flows ask it.
#pragma once
#include <array>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class UpToTheSkyModel : public BaseSingleton<UpToTheSkyModel> {
 public:
  static inline std::array<int, 6> validLevels = {521, 556, 610, 670, 750, 830};
  static constexpr int kTestFirstLevel = 200;
  static constexpr int validTime = 216000;
  static inline Action<> actioStatusChanged;

  UpToTheSkyModel();

  int index = -1;

  [[nodiscard]] bool IsValid() const;
  // 0 none running or over, -1 the stored start is not before now, else the seconds left.
  [[nodiscard]] int GetLeftTime() const;
  int Index();
  void SetIndex(int value);
  void NotifyLevelPass(bool isPass);
  void CheckNewValid();

 private:
  Action<>::Subscription openLevels_;
};

// The challenge panel's entry in the maps' chain: never shows.
bool UpToTheSkyTryToShow();

}  // namespace fh::game
