#include "game/core/time_manager.hpp"

#include <charconv>
#include <cmath>
#include <iostream>

#include "engine/context.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kOffsetKey = "phone_net_time_delta";
constexpr std::string_view kDailyStartKey = "dailyStartTime";
constexpr double kTicks = static_cast<double>(platform::kTicksPerSecond);
constexpr std::int64_t kResumeJumpAfterSeconds = 60;
constexpr float kMaxAwaySeconds = 604800.0f;  // seven days
constexpr float kDaySeconds = 86400.0f;
// A server time is believed only when it is no earlier than this version of the game and within two years of the
// device clock: a server with a wrong clock must not move the game's days for good.
const platform::Ticks kEarliestServerTime = platform::TicksFromCivil(2026, 12, 1, 0, 0, 0);
constexpr double kMaxSkewSeconds = 2 * 366 * 86400.0;

bool Plausible(platform::Ticks serverTime, platform::Ticks deviceNow) {
  if (serverTime < kEarliestServerTime) return false;
  const double skew = static_cast<double>(deviceNow - serverTime) / kTicks;
  return skew >= -kMaxSkewSeconds && skew <= kMaxSkewSeconds;
}

// The clock moves within the calendar the stored instants can hold.
platform::Ticks Moved(platform::Ticks clock, platform::Ticks by) { return SaturatingAdd64(clock, by, 0, kMaxTicks); }

platform::Ticks SecondsToTicks(double seconds) {
  const double ticks = seconds * kTicks;
  if (!(ticks > -static_cast<double>(kMaxTicks))) return -kMaxTicks;  // also NaN
  if (ticks > static_cast<double>(kMaxTicks)) return kMaxTicks;
  return std::llround(ticks);
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A stored instant: decimal ticks, 0 when absent or malformed.
platform::Ticks StoredInstant(std::string_view key) {
  const std::string text = engine::Ctx().prefs->GetString(key, "0");
  const std::string_view digits = Trimmed(text);
  platform::Ticks value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

std::string LeftBuildingKey(int cash, int buiding) {
  return "left_buiding_time_" + std::to_string(cash) + "_" + std::to_string(buiding);
}

// The shortest text that reads back as the same double, in every locale.
std::string DoubleText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "0";
}

void Log(std::string_view line) {
  if (TimeManager::log) {
    TimeManager::log(line);
  } else {
    std::clog << line << '\n';
  }
}

}  // namespace

TimeManager::TimeManager()
    : dateTime(engine::Ctx().clock->Now()), fetch_([this](const std::string& reply) { return ParseTime(reply); }) {
  fetch_.Start();
}

void TimeManager::Update(float frameSeconds) {
  dateTime = Moved(dateTime, SecondsToTicks(frameSeconds));
  startTime += frameSeconds;
  const auto whole = static_cast<std::int64_t>(startTime);
  if (whole != lastSeconds) {
    lastSeconds = whole;
    const auto listeners = tickListeners_;  // a listener may replace itself
    for (const auto& listener : listeners) {
      if (listener) listener();
    }
  }
  fetch_.Update(frameSeconds);
}

bool TimeManager::ParseTime(const std::string& data) {
  const std::optional<ConfigReply> reply = ParseConfigReply(data);
  if (!reply) return false;
  const platform::Ticks deviceNow = engine::Ctx().clock->Now();
  if (!Plausible(reply->serverTime, deviceNow)) {
    Log("configuration reply ignored: its time is not plausible");
    return false;
  }
  // The offset is measured at the first success ever; from then on the clock is server time shifted by it.
  if (PhoneTimeNetTimeDelta() == 0.0) {
    SetPhoneTimeNetTimeDelta(static_cast<double>(deviceNow - reply->serverTime) / kTicks);
  }
  const double offset = PhoneTimeNetTimeDelta();
  Log("PhoneTimeNetTimeDelta = " + DoubleText(offset));
  dateTime = Moved(reply->serverTime, SecondsToTicks(offset));
  isNetworkTimeReady = true;
  notifyNetworkTimeGot.Raise();
  for (const std::string& value : ApplyConfigReply(*reply, RemoteTuning::Instance())) {
    if (refusedLogged_.insert(value).second) Log("configuration value out of range, built-in value kept: " + value);
  }
  return true;
}

void TimeManager::NotifyOnResume(std::int64_t secondsAway) {
  if (secondsAway > kResumeJumpAfterSeconds)
    dateTime = Moved(dateTime, SaturatingMul64(secondsAway, platform::kTicksPerSecond));
}

double TimeManager::PhoneTimeNetTimeDelta() const {
  const std::string text = engine::Ctx().prefs->GetString(kOffsetKey, "0");
  const std::string_view number = Trimmed(text);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0.0;
  // No believable reply gives an offset beyond the skew allowed; a larger one is damage and is measured again.
  if (std::fabs(value) > kMaxSkewSeconds) return 0.0;
  return value;
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
  engine::Ctx().prefs->SetString(kOffsetKey, DoubleText(seconds));
}

void TimeManager::SetLeftBuidingDeltaTime(int cash, int buiding) {
  if (bPause || dateTime <= 0) return;
  engine::Ctx().prefs->SetString(LeftBuildingKey(cash, buiding), std::to_string(dateTime));
}

float TimeManager::GetLeftBuidingDeltaTime(int cash, int buiding) const {
  const platform::Ticks left = StoredInstant(LeftBuildingKey(cash, buiding));
  if (left <= 0 || dateTime <= left) return 0.0f;
  return std::min(static_cast<float>(static_cast<double>(dateTime - left) / kTicks), kMaxAwaySeconds);
}

float TimeManager::GetDailyTime() const {
  const platform::Ticks start = StoredInstant(kDailyStartKey);
  if (start <= 0 || dateTime < start) return -1.0f;
  const auto t = static_cast<float>(static_cast<double>(dateTime - start) / kTicks);
  return t <= kDaySeconds ? kDaySeconds - t : 0.0f;
}

void TimeManager::SetTickListener(TickListener slot, std::function<void()> listener) {
  tickListeners_[static_cast<std::size_t>(slot)] = std::move(listener);
}

}  // namespace fh::game
