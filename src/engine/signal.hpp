// A list of callbacks raised together (a click, a change). Callbacks may be added or removed while the list
// is being raised: one removed then is not called, one added then waits for the next raise.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fh::engine {

template <class... Args>
class Signal {
 public:
  using Id = std::uint64_t;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  // Replaces every callback with this one (the usual case of a single listener).
  Signal& operator=(std::function<void(Args...)> fn) {
    Clear();
    Add(std::move(fn));
    return *this;
  }

  Id Add(std::function<void(Args...)> fn) {
    entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(fn), true}));
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->live = false;
      return true;
    });
  }
  void Clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  [[nodiscard]] bool Empty() const { return entries_.empty(); }

  void Raise(Args... args) {
    const auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (e->live) e->fn(args...);
  }

 private:
  struct Entry {
    Id id;
    std::function<void(Args...)> fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id lastId_ = 0;
};

}  // namespace fh::engine
