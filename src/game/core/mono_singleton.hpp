// Scene-object singletons: a node registers itself when it wakes, unless a live one of its class is
// registered already; a destroyed registration counts as none. Asking never creates one. A view whose template
// binds its children takes engine::Controller as its base.
#pragma once
#include <string>

#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace fh::game {

template <class T, class Base = engine::Node>
class MonoSingleton : public Base {
 public:
  // The registered object, or nullptr before one has woken or once it is destroyed.
  [[nodiscard]] static T* Instance() { return slot().Get(); }

 protected:
  explicit MonoSingleton(std::string name) : Base(std::move(name)) {}
  // A derived class with wake behaviour of its own calls this first.
  void Awake() override {
    if (!slot()) slot() = this->template HandleAs<T>();
  }

 private:
  static engine::Handle<T>& slot() {
    static engine::Handle<T> instance;
    return instance;
  }
};

// A lookup that yields the value's default instead of failing when the key is absent; never adds the key.
struct DictionaryExtension {
  template <class Map>
  static typename Map::mapped_type TryGet(const Map& map, const typename Map::key_type& key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
  }
};

}  // namespace fh::game
