// Small pieces every farm view shares: sounds, texts by id, the tip panel, price colours, building a template
// under a parent, and the scene singleton form the farm's controllers take.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "game/core/big_num.hpp"

namespace fh::game::farm {

void PlayEffect(std::string_view clip);
[[nodiscard]] std::string Text(int id);
// The tip panel with this message.
void ShowTip(std::string text);
// A price label: white when it can be paid, red when not.
void SetPayable(engine::Label* label, bool payable);
// Builds a template ("Seed", "FarmLand") detached; nullptr (reported once to the log) when it fails.
[[nodiscard]] std::unique_ptr<engine::Node> BuildTemplate(std::string_view name);
// Moves a node under another parent, keeping where it shows on screen.
void ReparentKeepWorld(engine::Node& node, engine::Node& parent);
// A node's point in another node's space.
[[nodiscard]] engine::Vec2 PointIn(const engine::Node& from, engine::Vec2 local, const engine::Node& to);
// Shows or hides a node that may be gone.
inline void Show(engine::Node* node, bool on) {
  if (node) node->SetActive(on);
}
template <class T>
void Show(const engine::Handle<T>& node, bool on) {
  if (T* n = node.Get()) n->SetActive(on);
}
template <class T>
void SetText(const engine::Handle<T>& label, std::string text) {
  if (T* l = label.Get()) l->SetText(std::move(text));
}
// The number a label shows, or 0.
[[nodiscard]] int ShownInt(const engine::Label* label);
// The amount a label shows, or 0.
[[nodiscard]] BigNum ShownAmount(const engine::Label* label);

}  // namespace fh::game::farm

namespace fh::game {

// A controller of the farm view that other code reaches through its class: it registers itself when it wakes
// unless a live one is registered; asking never creates one.
template <class T>
class FarmSingleton : public engine::Controller {
 public:
  using Controller::Controller;
  [[nodiscard]] static T* Instance() { return slot().Get(); }

 protected:
  void Awake() override {
    if (!slot()) slot() = this->template HandleAs<T>();
  }

 private:
  static engine::Handle<T>& slot() {
    static engine::Handle<T> instance;
    return instance;
  }
};

}  // namespace fh::game
