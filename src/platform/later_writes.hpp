// The game's one worker for what a frame must not wait for: crash-safe file writes and slow work such as decoding
// a picture. The write, its sync, the rename and the folder's sync happen on the worker, so a frame that saves a
// file is not held up by the disk. Until a write has landed, ReadWholeFile of its path reads the content handed
// over, so the game sees what it wrote at once; a crash before it lands leaves the old file whole. Writes and
// work are done one at a time, in the order they were handed over.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fh::platform {

// Writes `content` to `path` as WriteFileAtomically does, soon. A failure is dropped, as the callers of such
// writes do with it: a file that did not land reads as it was before.
void WriteFileAtomicallyLater(const std::string& path, std::string content);
// The same with the content made on the worker (an encoding too slow for a frame); until it lands, the file
// reads as it was. `make` gives none when there is nothing to write.
void WriteFileAtomicallyLater(const std::string& path, std::function<std::optional<std::string>()> make);

// Hands `job` to the worker, in its turn among the writes (what RunLater below is made of).
void RunLaterJob(std::function<void()> job);

// The outcome of work handed to the worker, for a frame to pick up once it is there.
template <class T>
class Later {
 public:
  [[nodiscard]] bool Done() const { return state_->done.load(std::memory_order_acquire); }
  // The outcome, once Done(); taken once.
  [[nodiscard]] T Take() { return std::move(state_->value); }
  // The outcome, waited for when it is not there yet; taken once.
  [[nodiscard]] T Wait() {
    state_->done.wait(false, std::memory_order_acquire);
    return Take();
  }

 private:
  struct State {
    std::atomic<bool> done{false};
    T value{};
  };
  explicit Later(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
  template <class F>
  friend auto RunLater(F make) -> Later<decltype(make())>;
};

// Runs `make` on the worker, in its turn among the writes; its outcome is picked up from what this gives.
template <class F>
auto RunLater(F make) -> Later<decltype(make())> {
  using T = decltype(make());
  auto state = std::make_shared<typename Later<T>::State>();
  RunLaterJob([state, make = std::move(make)]() mutable {
    state->value = make();
    state->done.store(true, std::memory_order_release);
    state->done.notify_all();
  });
  return Later<T>(std::move(state));
}

// Waits until every piece of work handed over so far has been done, with the writes handed over before it. A game
// on a virtual clock calls it between frames, so that the frame in which an outcome is picked up does not depend
// on the machine's load.
void FinishLaterWork();

// The content of a write to `path` that has not landed yet, if any.
[[nodiscard]] std::optional<std::string> PendingWrite(const std::string& path);
// Waits until every write and work handed over so far has been done; with a path, the writes of that path.
void FinishLaterWrites(const std::string& path = {});

}  // namespace fh::platform
