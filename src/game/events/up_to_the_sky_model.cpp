/*
 * Keeps the start time, step index and per-level popup flags of a timed challenge in stored
 * values. A change in the number of open levels leads to CheckNewValid, which records a new start
 * when the count matches an entry of validLevels. GetLeftTime works out the remaining seconds from
 * that start, while IsValid answers false whatever it finds.
 */
#include "game/events/up_to_the_sky_model.hpp"

#include "game/core/stored_value.hpp"
#include "game/events/event_clock.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {
namespace {

constexpr const char* kIndexKey = "up_to_sky_index";
constexpr const char* kStartKey = "up_to_sky_start_time";
constexpr const char* kPopupKey = "up_to_sky_has_popup";

}  // namespace

UpToTheSkyModel::UpToTheSkyModel() {
  // validLevels is static, so the test value replaces its first entry for the whole process.
  if (events::TestMode()) validLevels[0] = kTestFirstLevel;
  openLevels_ = LevelDataManager::Instance().actionOpenLevelChanged.Subscribe([] {
    // The Exists() check keeps a late notification from creating the model anew.
    if (Exists()) Instance().CheckNewValid();
  });
}

bool UpToTheSkyModel::IsValid() const {
  if (events::NetworkTimeReady()) (void)GetLeftTime();
  return false;
}

int UpToTheSkyModel::GetLeftTime() const {
  // The start is a decimal tick count; a negative one counts as "not before now".
  const std::string text = ReadText(kStartKey, "0");
  long long start = 0;
  try {
    start = std::stoll(text);
  } catch (...) {
    // std::stoll throws on text without a leading number and on values out of range; both count as
    // no start.
    return 0;
  }
  if (start == 0) return 0;
  const platform::Ticks now = events::GameNow();
  if (start < 0 || now <= start) return -1;
  const long long elapsed = (now - start) / platform::kTicksPerSecond;
  // With 3600 seconds elapsed, 216000 - 3600 leaves 212400.
  return elapsed < validTime ? static_cast<int>(validTime - elapsed) : 0;
}

int UpToTheSkyModel::Index() {
  index = ReadInt(kIndexKey, -1);
  return index;
}

void UpToTheSkyModel::SetIndex(int value) {
  index = value;
  WriteInt(kIndexKey, value);
}

void UpToTheSkyModel::NotifyLevelPass(bool /*isPass*/) { (void)IsValid(); }

void UpToTheSkyModel::CheckNewValid() {
  if (GetLeftTime() > 0) return;
  const int open = events::OpenLevels();
  for (int level : validLevels) {
    // The count must equal the level exactly: going from 520 straight to 522 open levels does not
    // match 521. The stored flag lets a level start the challenge once.
    if (level != open || ReadInt(KeyOf(kPopupKey, level)) != 0) continue;
    WriteInt(KeyOf(kPopupKey, level), 1);
    WriteText(kStartKey, std::to_string(events::GameNow()));
    actioStatusChanged.Raise();
    SetIndex(0);
  }
}

bool UpToTheSkyTryToShow() {
  (void)UpToTheSkyModel::Instance().IsValid();
  return false;
}

}  // namespace fh::game
