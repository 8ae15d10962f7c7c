// Lives: how often the player can start levels. A life is spent by giving up a level and comes back one at a
// time, one every 1800 seconds, until the maximum (5, bought up to 8) is reached. Unlimited lives are a timed
// window of their own; bonus lives are a small bank the player moves into the count by hand.
//
// Regeneration counts on the game clock's one-second tick while the game runs, and catches up by the device
// clock when the model is created at start-up. Lives never go below 0 nor above the maximum, and filling them
// by any way stops the regeneration clock.
#pragma once
#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class LivesModel : public BaseSingleton<LivesModel> {
 public:
  static constexpr int kSecondsPerLife = 1800;
  static constexpr int kStartMaxLives = 5;
  static constexpr int maxLivesLimited = 8;

  // Reads the stored state and adds the lives that came back while the game was closed.
  LivesModel();
  // Puts the model on the game clock's one-second tick; the model itself is made at the first tick.
  static void RegisterTick();

  [[nodiscard]] int CurrentLives() const { return currentLives_; }
  void SetCurrentLives(int lives);  // stored; below 0 is 0
  [[nodiscard]] int MaxLives() const { return maxLives_; }
  void SetMaxLives(int lives);  // stored; kept within 5 to 8
  // Seconds counted in the running regeneration period, 0 to 1799; -1 while none runs.
  [[nodiscard]] int PassedSeconds() const { return passedSeconds_; }
  // Seconds until the next life comes back; 0 while none is coming.
  [[nodiscard]] int SecondsToNextLife() const;

  void TimePassOneSeconds();
  // Spends one life; false, changing nothing, when none is held.
  bool SubtracALife();
  // Adds lives (a negative amount takes them, down to 0); reaching the maximum stops regeneration.
  void AddLives(int lives);
  // One more maximum life, up to 8, and full lives.
  void AddMaxLives();
  // A level can be started: a life is held or unlimited lives run.
  [[nodiscard]] bool CanStartLevel() const { return currentLives_ > 0 || GetUnlimitedLeftTime() > 0; }

  // Start of the running regeneration period, device local ticks; 0 when none is stored.
  [[nodiscard]] platform::Ticks GetLivesLastUsedTime() const;
  [[nodiscard]] platform::Ticks GetUnlimitedEndTime() const;
  [[nodiscard]] int GetUnlimitedLeftTime() const;
  // Extends a running unlimited window, or starts one now.
  void AddUnlimitedLivesTime(int seconds);

  // Banked bonus lives, read and written straight from the store.
  [[nodiscard]] int RewardLivesCount() const;
  void SetRewardLivesCount(int count);

  Action<> actionLivesChanged;      // the count or the maximum changed
  Action<> actionUnlimitedChanged;  // the unlimited window was extended

 private:
  void StoreStart(platform::Ticks start);
  void StopRegeneration();
  // Whole periods since the stored start: the start moves on by them and a life comes back for each.
  void AddPeriods(long long periods);

  int maxLives_ = kStartMaxLives;
  int currentLives_ = 0;
  int passedSeconds_ = -1;
};

}  // namespace fh::game
