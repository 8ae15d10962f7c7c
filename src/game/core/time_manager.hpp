// The game clock: the date and time by which every day-based and wait-based rule is judged. It starts from the
// device clock, is set from the configuration server's time once a reply arrives, and then runs on frame time by
// itself. It also drives the one-second tick of the timed models.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/remote_config.hpp"
#include "platform/clock.hpp"

namespace fh::game {

// The models on the one-second tick, in the order they are called.
enum class TickListener { Lives, DailyBoosterWheel, WinMovesWheel, Jackpot, DailyLoginFarm, Count };

class TimeManager : public BaseSingleton<TimeManager> {
 public:
  // Created once per game (by CreatTimeManager or the first Instance); creating it starts the configuration fetch.
  TimeManager();
  static void CreatTimeManager() { (void)Instance(); }

  platform::Ticks dateTime;         // the game clock; readers copy it
  bool isNetworkTimeReady = false;  // a reply has set the clock in this run
  double startTime = 0.0;           // frame seconds summed since creation
  Action<> notifyNetworkTimeGot;    // raised after the server time is applied, before the tuning values
  bool bPause = false;              // the application is in the background
  std::int64_t lastSeconds = 0;     // whole part of startTime at the last tick

  // Once a frame, from the scene root: the clock, the one-second tick, the fetch.
  void Update(float frameSeconds);
  // Applies one configuration reply; false when it is unreadable, which the fetch treats as a failed request.
  bool ParseTime(const std::string& data);
  // Starts one more fetch loop, whether or not one ran already.
  void RenewNetworkTime() { fetch_.Start(); }
  // After a stay in the background: more than 60 seconds away move the clock on by that much; no ticks are added.
  void NotifyOnResume(std::int64_t secondsAway);
  void OnApplicationPause(bool paused) { bPause = paused; }

  // The device-minus-server offset in seconds, stored as text; an unreadable one reads as 0.
  [[nodiscard]] double PhoneTimeNetTimeDelta() const;
  void SetPhoneTimeNetTimeDelta(double seconds);

  // The farm's time records.
  void SetLeftBuidingDeltaTime(int cash, int buiding);
  [[nodiscard]] float GetLeftBuidingDeltaTime(int cash, int buiding) const;
  [[nodiscard]] float GetDailyTime() const;
  void AddVideoBoosterTime(int /*cash*/, int /*buiding*/) {}  // kept for its callers: has no effect
  void CleanUp() {}                                           // likewise

  // The models that listen come with their subsystems; each takes its place in the fixed order.
  void SetTickListener(TickListener slot, std::function<void()> listener);
  // The diagnostic log: one line a call. The standard log when unset.
  static inline std::function<void(std::string_view)> log;

  [[nodiscard]] const RemoteConfigFetch& Fetch() const { return fetch_; }

 private:
  RemoteConfigFetch fetch_;
  std::set<std::string> refusedLogged_;  // each refused configuration value is logged once
  std::array<std::function<void()>, static_cast<std::size_t>(TickListener::Count)> tickListeners_;
};

}  // namespace fh::game
