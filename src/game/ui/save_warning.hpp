// The banner that tells the player, in their language, that the game cannot be saved just now and that purchases
// wait until it can. It stands over every scene, view and panel for as long as saving fails and takes no taps.
#pragma once
#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace fh::game {

class SaveWarning : public engine::Node {
 public:
  SaveWarning() : Node("SaveWarning") {}
  // The frame loop says when saving starts failing and when it works again.
  static void SetProblem(bool failing) { failing_ = failing; }
  [[nodiscard]] static bool Problem() { return failing_; }

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  static inline bool failing_ = false;
  engine::Handle<engine::Node> banner_;
  int shownLanguage_ = 0;
};

}  // namespace fh::game
