/*
 * Decides when a limited-time pack opens and stores the end of each pack's window as a tick value.
 * CheckAllPack looks for the first trigger that holds, marks it as used, has AdPackTime move the
 * stored end and opens the panel. The time queries compare that stored end with the game clock, so
 * a window needs no timer to run out.
 */
#include "game/economy/all_packs_model.hpp"

#include <string>

#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kEndTime = "pack_end_time";
constexpr platform::Ticks kWindowTicks = AllPacksModel::kWindowSeconds * platform::kTicksPerSecond;

std::string EndKey(AllPackType type) {
  return std::string(kEndTime) + std::string(kAllPackTypeNames[static_cast<std::size_t>(type)]);
}

// "pack_enter_" 1 "_" 22: that launch count has opened that pack.
std::string TriggerKey(std::string_view prefix, int pack, int counter) {
  return std::string(prefix) + std::to_string(pack) + "_" + std::to_string(counter);
}

struct Trigger {
  std::string_view prefix;
  int counter;
  int modulus;
  int value;
};

}  // namespace

platform::Ticks AllPacksModel::EndTime(AllPackType type) { return farm::ReadSignedTicks(EndKey(type)); }

int AllPacksModel::CheckAllPack() {
  if (!farm::NetworkTimeReady()) return -1;
  DataManager& data = DataManager::Instance();
  for (int i = 0; i < kPackCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    if (open < openLevels[k] || open >= endLevels[k]) continue;
    // A trigger holds when counter % modulus equals value: pack 0 reacts to losses 3, 13 and 23,
    // pack 1 to losses 10, 25 and 40.
    const Trigger triggers[] = {
        {"pack_enter_", data.StartTimes(), kCounterCycle, enterTimes[k]},
        {"pack_failed_", data.FaildTimes(), everyFailedTimes[k], startFailedTimes[k]},
        {"pack_store_", data.EnterStoreTimes(), kCounterCycle, enterStoreTimes[k]},
    };
    for (const Trigger& t : triggers) {
      if (t.counter % t.modulus != t.value) continue;
      const std::string key = TriggerKey(t.prefix, i, t.counter);
      // The mark belongs to one pack and one counter value, and each call opens one pack at most.
      // At 40 losses and 40 open levels packs 1 and 2 both match (40 % 15 = 10, 40 % 25 = 15): if
      // no other trigger holds, the first call opens pack 1 and a second call passes its mark and
      // opens pack 2.
      if (ReadInt(key) == 1) continue;
      WriteInt(key, 1);
      AdPackTime(static_cast<AllPackType>(i));
      UIManager::Instance().OpenPanel(UIPanelType::UIAllPacks);
      return i;
    }
  }
  return -1;
}

int AllPacksModel::GetPackLeftTime(AllPackType type) const {
  if (!farm::NetworkTimeReady()) return -1;
  const platform::Ticks end = EndTime(type);
  if (end == 0) return 0;
  const platform::Ticks now = farm::Now();
  if (end < 0 || end <= now) return -1;
  return static_cast<int>((end - now) / platform::kTicksPerSecond);
}

void AllPacksModel::AdPackTime(AllPackType type) {
  const platform::Ticks end = EndTime(type);
  const platform::Ticks now = farm::Now();
  // An ended or never opened window counts from now; one with 30 minutes left ends 150 minutes
  // from now.
  const platform::Ticks from = end > now ? end : now;
  WriteInstant(EndKey(type), from + kWindowTicks);
}

int AllPacksModel::ShortestLeftTime() const {
  int shortest = 0;
  for (int i = 0; i < kPackCount; ++i) {
    const int left = GetPackLeftTime(static_cast<AllPackType>(i));
    if (left > 0 && (shortest == 0 || left < shortest)) shortest = left;
  }
  return shortest;
}

}  // namespace fh::game
