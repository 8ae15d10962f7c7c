/*
 * Stores the rain window as a single end tick and compares it with the farm clock when asked, so
 * nothing has to count down or be saved as time passes.
 */
#include "game/farm/video_double_model_farm.hpp"

#include <algorithm>
#include <string>

#include "engine/context.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

bool VideoDoubleModelFarm::IsValid() const {
  if (farm::TestMode()) return true;
  return farm::NetworkTimeReady() && LevelDataManager::Instance().OpenLevelsCount() > kOpenLevels;
}

int VideoDoubleModelFarm::GetDoubleLeftTime() const {
  const platform::Ticks end = farm::ReadSignedTicks(kEndKey);
  if (end == 0) return 0;
  if (end < 0) return -1;
  const platform::Ticks now = farm::Now();
  if (end <= now) return -1;
  const platform::Ticks left = (end - now) / farm::kTicksPerSecond;
  return static_cast<int>(std::min<platform::Ticks>(left, kMaxSeconds));
}

void VideoDoubleModelFarm::AddDoubleTime() {
  const platform::Ticks now = farm::Now();
  const platform::Ticks stored = farm::ReadSignedTicks(kEndKey);
  const platform::Ticks add = static_cast<platform::Ticks>(kAddSeconds) * farm::kTicksPerSecond;
  const platform::Ticks cap = now + static_cast<platform::Ticks>(kMaxSeconds) * farm::kTicksPerSecond;
  platform::Ticks end = now + add;
  // Rain still falling is extended from its end, while a passed end counts for nothing and the new
  // window starts now. With 30 hours left, four more would make 34, so the cap holds it at 32.
  if (stored > 0 && stored > now) end = std::min(stored + add, cap);
  engine::Ctx().prefs->SetString(kEndKey, std::to_string(end));
}

}  // namespace fh::game
