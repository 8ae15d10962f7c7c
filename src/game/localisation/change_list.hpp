// A list of parameterless callbacks that announces a change, and the subscriptions that end with their holders.
//
// Raising calls the callbacks in the order they were added. The list may be changed while it is raised: a
// callback removed meanwhile is not called any more, one added meanwhile waits for the next raise.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace fh::game {

namespace change_list_detail {
struct Slot {
  std::function<void()> callback;
  bool live = true;
};
struct Slots {
  std::vector<std::shared_ptr<Slot>> items;
  int raising = 0;
  bool hasDead = false;
  void Sweep();
};
}  // namespace change_list_detail

// Holds one callback on a list. Destroying, resetting or assigning over it removes the callback, so an
// owner that keeps its subscription as a member is on the list at most once, however often it subscribes.
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  void Reset();
  // True while the callback is on its list (false after Reset, the list's Clear or the list's end).
  [[nodiscard]] bool Active() const;

 private:
  friend class ChangeList;
  Subscription(std::weak_ptr<change_list_detail::Slots> slots, std::shared_ptr<change_list_detail::Slot> slot)
      : slots_(std::move(slots)), slot_(std::move(slot)) {}

  std::weak_ptr<change_list_detail::Slots> slots_;
  std::shared_ptr<change_list_detail::Slot> slot_;
};

class ChangeList {
 public:
  ChangeList() : slots_(std::make_shared<change_list_detail::Slots>()) {}
  ChangeList(const ChangeList&) = delete;
  ChangeList& operator=(const ChangeList&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void()> callback);
  void Raise();
  // Removes every callback; their subscriptions read as inactive.
  void Clear();
  [[nodiscard]] std::size_t Count() const;
  [[nodiscard]] bool Empty() const { return Count() == 0; }

 private:
  std::shared_ptr<change_list_detail::Slots> slots_;
};

}  // namespace fh::game
