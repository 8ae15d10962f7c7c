// Checked handles: a reference to a node that reads as empty once the node is destroyed.
#pragma once
#include <memory>

namespace fh::engine {

class Node;

// Shared between a node and every handle to it; the node clears it when it is destroyed.
struct NodeLife {
  Node* node = nullptr;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads naturally as nullptr
  explicit Handle(std::weak_ptr<NodeLife> life) : life_(std::move(life)) {}

  [[nodiscard]] T* Get() const {
    auto life = life_.lock();
    return life && life->node ? static_cast<T*>(life->node) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { life_.reset(); }

  template <class U>
  [[nodiscard]] Handle<U> As() const {
    return Handle<U>(life_);
  }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  std::weak_ptr<NodeLife> life_;
};

}  // namespace fh::engine
