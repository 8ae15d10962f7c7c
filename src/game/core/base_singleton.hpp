// Plain-object singletons: created at first access, kept until the game is torn down (ResetAll).
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace fh::game {

// Every BaseSingleton registers a reset here, so a teardown destroys them newest first.
class SingletonRegistry {
 public:
  static void Add(std::function<void()> reset);
  static void ResetAll();
};

template <class T>
class BaseSingleton {
 public:
  static T& Instance() {
    if (!slot()) {
      slot() = std::make_unique<T>();
      SingletonRegistry::Add([] { slot().reset(); });
    }
    return *slot();
  }
  [[nodiscard]] static bool Exists() { return slot() != nullptr; }

 protected:
  BaseSingleton() = default;

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace fh::game
