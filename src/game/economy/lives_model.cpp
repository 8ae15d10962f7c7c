/*
 * Keeps the lives count, its maximum and the regeneration clock in step with the store. Two paths
 * feed regeneration, the constructor's catch-up from the stored start and the one-second tick, and
 * both hand whole periods to AddPeriods. passedSeconds_ is -1 while no period runs; spending a
 * life then starts one, and reaching the maximum through AddLives or AddMaxLives ends it. The
 * unlimited window is stored apart and touches neither the count nor that clock.
 */
#include "game/economy/lives_model.hpp"

#include <algorithm>
#include <limits>

#include "engine/context.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/time_manager.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kMaxLivesKey = "max_lives";
constexpr std::string_view kCurrentLivesKey = "current_lives";
constexpr std::string_view kLastUsedKey = "lives_last_used_time";
constexpr std::string_view kUnlimitedEndKey = "lives_unlimited_end_time";
constexpr std::string_view kRewardLivesKey = "reward_lives_coount";
constexpr platform::Ticks kTicksPerLife = LivesModel::kSecondsPerLife * platform::kTicksPerSecond;

platform::Ticks DeviceNow() { return engine::Ctx().clock->Now(); }

}  // namespace

LivesModel::LivesModel() {
  // The maximum has to be settled first, because it is both the fill for a fresh start and the
  // bound handed to the count's read below.
  SetMaxLives(ReadIndex(kMaxLivesKey, kStartMaxLives, kStartMaxLives, maxLivesLimited));
  const platform::Ticks start = GetLivesLastUsedTime();
  // No stored start means no life was being regenerated, so the lives are simply full.
  if (start == 0) {
    SetCurrentLives(maxLives_);
    passedSeconds_ = -1;
    return;
  }
  SetCurrentLives(ReadIndex(kCurrentLivesKey, 0, 0, maxLives_));
  const platform::Ticks now = DeviceNow();
  if (now <= start) {  // the device clock went back: nothing regenerates until the next life is spent
    passedSeconds_ = -1;
    return;
  }
  const long long seconds = (now - start) / platform::kTicksPerSecond;
  if (seconds < kSecondsPerLife) {
    passedSeconds_ = static_cast<int>(seconds);
    return;
  }
  // The remainder is set before AddPeriods, since filling up there resets it to -1. After 4000
  // seconds away, 400 stay counted and 2 lives come back.
  passedSeconds_ = static_cast<int>(seconds % kSecondsPerLife);
  AddPeriods(seconds / kSecondsPerLife);
}

void LivesModel::RegisterTick() {
  TimeManager::Instance().SetTickListener(TickListener::Lives, [] { Instance().TimePassOneSeconds(); });
}

void LivesModel::SetCurrentLives(int lives) {
  currentLives_ = std::max(lives, 0);
  WriteInt(kCurrentLivesKey, currentLives_);
  actionLivesChanged.Raise();
}

void LivesModel::SetMaxLives(int lives) {
  maxLives_ = std::clamp(lives, kStartMaxLives, maxLivesLimited);
  WriteInt(kMaxLivesKey, maxLives_);
  actionLivesChanged.Raise();
}

int LivesModel::SecondsToNextLife() const {
  if (passedSeconds_ < 0 || currentLives_ >= maxLives_) return 0;
  return kSecondsPerLife - passedSeconds_;
}

void LivesModel::TimePassOneSeconds() {
  if (currentLives_ >= maxLives_ || passedSeconds_ < 0) return;
  ++passedSeconds_;
  if (passedSeconds_ < kSecondsPerLife) return;
  const int periods = passedSeconds_ / kSecondsPerLife;
  passedSeconds_ %= kSecondsPerLife;
  AddPeriods(periods);
}

void LivesModel::AddPeriods(long long periods) {
  // Limits the step so that the moved start cannot pass kMaxTicks.
  const long long most = (kMaxTicks - GetLivesLastUsedTime()) / kTicksPerLife;
  periods = std::min(periods, most);
  // The start moves before the lives are added: if they reach the maximum, StopRegeneration stores
  // 0, which a later write here would overwrite with a running start.
  StoreStart(GetLivesLastUsedTime() + periods * kTicksPerLife);
  AddLives(static_cast<int>(std::min<long long>(periods, std::numeric_limits<int>::max() / 2)));
}

bool LivesModel::SubtracALife() {
  if (currentLives_ <= 0) return false;
  SetCurrentLives(currentLives_ - 1);
  // Only the first life spent starts a period. Spending another 600 seconds into it keeps those
  // 600, so the next life is still 1200 seconds away.
  if (passedSeconds_ == -1) {
    passedSeconds_ = 0;
    StoreStart(DeviceNow());
  }
  return true;
}

void LivesModel::AddLives(int lives) {
  // Summed in a wider type so that a large amount cannot overflow before the clamp.
  const long long sum = static_cast<long long>(currentLives_) + lives;
  SetCurrentLives(static_cast<int>(std::clamp<long long>(sum, 0, maxLives_)));
  if (currentLives_ >= maxLives_) StopRegeneration();
}

void LivesModel::AddMaxLives() {
  if (maxLives_ >= maxLivesLimited) return;
  SetMaxLives(maxLives_ + 1);
  SetCurrentLives(maxLives_);
  StopRegeneration();
}

void LivesModel::StoreStart(platform::Ticks start) { WriteInstant(kLastUsedKey, start); }

void LivesModel::StopRegeneration() {
  WriteText(kLastUsedKey, "0");
  passedSeconds_ = -1;
}

platform::Ticks LivesModel::GetLivesLastUsedTime() const { return ReadInstant(kLastUsedKey); }
platform::Ticks LivesModel::GetUnlimitedEndTime() const { return ReadInstant(kUnlimitedEndKey); }

int LivesModel::GetUnlimitedLeftTime() const {
  const platform::Ticks end = GetUnlimitedEndTime();
  if (end == 0) return 0;
  const platform::Ticks left = end - DeviceNow();
  if (left <= 0) return 0;
  // Whole seconds only: with less than one second left this gives 0, and CanStartLevel already
  // treats the window as over.
  return static_cast<int>(std::min<platform::Ticks>(left / platform::kTicksPerSecond, std::numeric_limits<int>::max()));
}

void LivesModel::AddUnlimitedLivesTime(int seconds) {
  const platform::Ticks now = DeviceNow();
  const platform::Ticks end = GetUnlimitedEndTime();
  // A running window grows from its end, an expired or unset one from now: 600 seconds left plus
  // 900 makes 1500.
  const platform::Ticks base = end != 0 && end > now ? end : now;
  WriteInstant(kUnlimitedEndKey,
               std::min(base + static_cast<platform::Ticks>(seconds) * platform::kTicksPerSecond, kMaxTicks));
  actionUnlimitedChanged.Raise();
}

int LivesModel::RewardLivesCount() const { return ReadCount(kRewardLivesKey); }
void LivesModel::SetRewardLivesCount(int count) { WriteInt(kRewardLivesKey, std::max(count, 0)); }

}  // namespace fh::game
