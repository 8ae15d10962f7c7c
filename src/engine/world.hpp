// The world runs one frame at a time: input, per-frame hooks, routines, timed calls, tweens, then the
// end-of-frame destruction. It holds the scene root (replaced on a scene load) and the kept root, whose
// children live across scene loads.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ease.hpp"
#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"

namespace fh::engine {

struct RoutineSlot {
  Handle<Node> owner;
  Routine::Handle root;             // owns the whole chain of awaited routines
  std::coroutine_handle<> leaf;     // the innermost routine, resumed when its wait is over
  double resumeAt = 0.0;            // world time
  std::uint64_t resumeFrame = 0;    // resume no earlier than this frame
  std::function<bool()> condition;  // WaitUntil
  bool finished = false;
  bool running = false;
};

// A timed call: once after a delay, or repeating with a period. Goes on while its owner is inactive.
class TimerId {
 public:
  TimerId() = default;
  explicit TimerId(std::uint64_t id) : id_(id) {}
  [[nodiscard]] std::uint64_t Value() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

// A tween: a value from 0 to 1 over a duration, eased, applied each frame. Killing it skips its completion.
struct TweenSpec {
  float duration = 0.3f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;                     // -1 forever
  bool yoyo = false;                 // every other loop runs backwards
  std::function<void()> onStart;     // once, when the delay is over (capture "from" values here)
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;

  TweenSpec&& Eased(Ease e) && {
    ease = e;
    return std::move(*this);
  }
  TweenSpec&& Delayed(float seconds) && {
    delay = seconds;
    return std::move(*this);
  }
  TweenSpec&& Looped(int count, bool backAndForth = false) && {
    loops = count;
    yoyo = backAndForth;
    return std::move(*this);
  }
  TweenSpec&& Then(std::function<void()> fn) && {
    onComplete = std::move(fn);
    return std::move(*this);
  }
};

class TweenId {
 public:
  TweenId() = default;
  explicit TweenId(std::uint64_t id) : id_(id) {}
  [[nodiscard]] std::uint64_t Value() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();  // the world of the running game
  static bool HasCurrent();

  [[nodiscard]] Node& SceneRoot() { return *sceneRoot_; }
  [[nodiscard]] Node& KeptRoot() { return *keptRoot_; }
  // Replaces the scene root; the old scene is destroyed at the end of the frame (a change of screen).
  Node& ReplaceScene(std::string name);
  [[nodiscard]] const std::string& SceneName() const { return sceneName_; }

  // One frame: per-frame hooks, routines, timed calls, tweens, destruction. Frame time is not clamped.
  void Step(float dt);
  [[nodiscard]] double Time() const { return time_; }
  [[nodiscard]] std::uint64_t Frame() const { return frame_; }
  [[nodiscard]] float DeltaTime() const { return dt_; }

  // The game's screen changed (under the curtain): the next frame drawn keeps only the art and texts it draws, and
  // lets the rest go at once, instead of holding the screen left for the idle time of its caches.
  void LeaveScreen() { ++screensLeft_; }
  [[nodiscard]] std::uint64_t ScreensLeft() const { return screensLeft_; }

  // The device's back key: pressed before a frame, seen by that frame's per-frame hooks, then forgotten.
  void PressBack() { backPressed_ = true; }
  [[nodiscard]] bool BackPressedThisFrame() const { return backPressed_; }

  // Half the visible design area: at least 640 x 360, wider or taller when the window's shape differs.
  [[nodiscard]] Vec2 VisibleHalfSize() const { return visibleHalf_; }
  void SetVisibleHalfSize(Vec2 half) { visibleHalf_ = half; }

  // Routines (normally through Node::StartRoutine).
  void StartRoutine(Node& owner, Routine routine);
  void StopRoutines(const Node& owner);

  TimerId Invoke(const Node& owner, float delay, std::function<void()> fn);
  TimerId InvokeRepeating(const Node& owner, float delay, float period, std::function<void()> fn);
  void CancelInvoke(TimerId id);
  void CancelInvokes(const Node& owner);
  [[nodiscard]] bool IsInvoking(TimerId id) const;

  TweenId AddTween(const Node& owner, TweenSpec spec);
  void KillTween(TweenId id);
  void KillTweens(const Node& owner);
  // The tweens running (a kept panel opened again must not leave its last opening's loops running).
  [[nodiscard]] std::size_t TweenCount() const;
  [[nodiscard]] bool IsTweening(TweenId id) const;

  // Nodes marked by Node::Destroy, taken from their parents and freed at the end of the frame.
  void QueueDestroy(Node& node);

  // Called by the awaitables while a routine is resumed.
  static RoutineSlot* RunningSlot();

 private:
  void RunRoutines();
  void RunTimers();
  void RunTweens(float dt);
  void UpdateTree(Node& node, float dt);
  void Resume(RoutineSlot& slot, std::coroutine_handle<> h);

  struct Timer {
    std::uint64_t id;
    Handle<Node> owner;
    double due;
    float period;  // 0 once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Tween {
    std::uint64_t id;
    Handle<Node> owner;
    TweenSpec spec;
    float elapsed = 0.0f;
    int loopDone = 0;
    bool started = false;
    bool killed = false;
  };

  std::unique_ptr<Node> sceneRoot_;
  std::unique_ptr<Node> keptRoot_;
  std::string sceneName_;
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  std::vector<Timer> timers_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<Node*> doomed_;
  std::vector<std::unique_ptr<Node>> oldScenes_;
  std::uint64_t nextId_ = 1;
  double time_ = 0.0;
  float dt_ = 0.0f;
  std::uint64_t frame_ = 0;
  Vec2 visibleHalf_{640.0f, 360.0f};
  std::uint64_t screensLeft_ = 0;
  bool backPressed_ = false;
};

}  // namespace fh::engine
