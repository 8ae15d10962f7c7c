// Routines: C++20 coroutines owned by a node, resumed by the world once a frame.
//
//   Routine Blink(Node& n) { co_await Seconds{0.3f}; n.SetActive(false); }
//   node.StartRoutine(Blink(node));
//
// A routine runs at once up to its first wait, stops for good when its owner is deactivated or destroyed,
// and may await another routine, which then runs to its end before the caller goes on.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace fh::engine {

struct RoutineSlot;  // the world's bookkeeping of one running routine

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the awaiting routine, resumed when this one ends
    RoutineSlot* slot = nullptr;           // set while the routine is owned by the world
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
  [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the caller.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits this many seconds of frame time.
struct Seconds {
  float value;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits, checking once a frame, until the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

}  // namespace fh::engine
