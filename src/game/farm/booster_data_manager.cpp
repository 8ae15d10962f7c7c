/*
 * Stores how many farm boosters the player owns and how long each kind still runs. Counts are kept
 * per pair of type and duration, while a run is kept per type alone, so items of different
 * durations extend the same run. AddBoosterTime changes only the run and ChangeBooster only the
 * count, so using up an item takes both calls.
 */
#include "game/farm/booster_data_manager.hpp"

#include <memory>
#include <string>

#include "game/core/base_singleton.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/farm_clock.hpp"

namespace fh::game {
namespace {

// Indexed by the enum value, so the order must follow BOOSTER_TYPE. The names are also part of the
// stored keys: changing one would leave its saved counts and runs unread.
constexpr std::array<std::string_view, kBoosterTypes> kTypeNames = {
    "BOOSTER_2X",   "BOOSTER_4X",   "BOOSTER_5X",    "BOOSTER_10X",   "BOOSTER_20X",     "BOOSTER_50X",
    "BOOSTER_100X", "BOOSTER_500X", "BOOSTER_CASH1", "BOOSTER_CASH2", "BOOSTER_CASH30M", "BOOSTER_CASH1H"};
constexpr std::array<std::string_view, kBoosterTimes + 1> kTimeNames = {
    "BOOSTER_TIME_5M", "BOOSTER_TIME_10M", "BOOSTER_TIME_1H", "BOOSTER_TIME_4H",
    "BOOSTER_TIME_8H", "BOOSTER_TIME_12H", "BOOSTER_TIME_7D", "BOOSTER_TIME_NONE"};

// A function-local static is created on first use, so the slot is ready whenever Instance or Reset
// is first called.
std::unique_ptr<BoosterDataManager>& Slot() {
  static std::unique_ptr<BoosterDataManager> instance;
  return instance;
}

std::string CountKey(BOOSTER_TYPE type, BOOSTER_TIME time) {
  // Gives keys such as booser_count_BOOSTER_2X_BOOSTER_TIME_5M; the prefix has to stay as spelled
  // for existing counts to be found.
  return "booser_count_" + std::string(BoosterTypeName(type)) + "_" + std::string(BoosterTimeName(time));
}
std::string StartKey(BOOSTER_TYPE type) { return "b_start_time_" + std::string(BoosterTypeName(type)); }
std::string LengthKey(BOOSTER_TYPE type) { return "b_total_time_" + std::string(BoosterTypeName(type)); }

}  // namespace

std::string_view BoosterTypeName(BOOSTER_TYPE type) { return kTypeNames[static_cast<std::size_t>(type)]; }
std::string_view BoosterTimeName(BOOSTER_TIME time) { return kTimeNames[static_cast<std::size_t>(time)]; }

BoosterDataManager& BoosterDataManager::Instance() {
  if (!Slot()) {
    Slot() = std::make_unique<BoosterDataManager>();
    // Hands the registry a callback that empties the slot; the next Instance call then builds a
    // new manager.
    SingletonRegistry::Add([] { Slot().reset(); });
  }
  return *Slot();
}

void BoosterDataManager::Reset() { Slot().reset(); }

int BoosterDataManager::GetBoosterCount(BOOSTER_TYPE type, BOOSTER_TIME time) const {
  return ReadCount(CountKey(type, time));
}

bool BoosterDataManager::ChangeBooster(BOOSTER_TYPE type, int addCount, BOOSTER_TIME time) {
  const int result = GetBoosterCount(type, time) + addCount;
  if (result < 0) return false;
  WriteInt(CountKey(type, time), result);
  return true;
}

double BoosterDataManager::GetBoosterLeftTime(BOOSTER_TYPE type) const {
  const platform::Ticks start = ReadInstant(StartKey(type));
  const platform::Ticks length = ReadLength(LengthKey(type));
  const platform::Ticks end = start + length;
  const platform::Ticks now = farm::Now();
  // A start of 0 or less means no run was stored. With a run of 300 seconds begun 120 seconds ago,
  // the line below returns 180.
  if (start <= 0 || end <= now) return 0.0;
  return static_cast<double>(end - now) / static_cast<double>(farm::kTicksPerSecond);
}

void BoosterDataManager::AddBoosterTime(BOOSTER_TYPE type, BOOSTER_TIME time) {
  const int index = static_cast<int>(time);
  // BOOSTER_TIME_NONE has index 7 and is turned away here, as seconds has just seven entries.
  if (index < 0 || index >= kBoosterTimes) return;
  const platform::Ticks add =
      static_cast<platform::Ticks>(seconds[static_cast<std::size_t>(index)]) * farm::kTicksPerSecond;
  if (GetBoosterLeftTime(type) != 0.0) {
    // The start stays and only the length grows. A 300-second run that is 100 seconds old, given
    // 600 more, becomes 900 long with 800 left.
    WriteLength(LengthKey(type), ReadLength(LengthKey(type)) + add);
    return;
  }
  // With no run active both values are replaced; keeping the old length would add time that has
  // already been used.
  WriteInstant(StartKey(type), farm::Now());
  WriteLength(LengthKey(type), add);
}

}  // namespace fh::game
