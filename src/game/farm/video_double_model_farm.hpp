// Rain over the farm: a window on the game clock during which all farm income doubles. Each watched video
// adds four hours, up to 32 hours ahead of now; the window survives restarts and ends when the clock passes it.
#pragma once
#include "game/core/base_singleton.hpp"

namespace fh::game {

class VideoDoubleModelFarm : public BaseSingleton<VideoDoubleModelFarm> {
 public:
  static constexpr const char* kEndKey = "rain_double_end_time";
  static constexpr int kOpenLevels = 2;         // rain is offered above this many open levels
  static constexpr int kAddSeconds = 4 * 3600;  // one video
  static constexpr int kMaxSeconds = 32 * 3600;

  [[nodiscard]] bool IsValid() const;
  // 0 never bought; -1 ended (or a negative stored end); else whole seconds left, at most 32 hours.
  [[nodiscard]] int GetDoubleLeftTime() const;
  void AddDoubleTime();
};

}  // namespace fh::game
