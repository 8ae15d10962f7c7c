// The story scene, shown once on the very first launch: four storybook pictures that tell how the farm was
// lost, and the one button that starts the game.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"

namespace fh::game {

class Story : public engine::Controller {
 public:
  Story() : Controller("Story") {}
  void OnButtonRebuildTaped();
  [[nodiscard]] int Page() const { return page_; }

 protected:
  void OnBind() override;
  void Start() override;

 private:
  engine::Routine TurnPages();
  void ShowPage(int page);
  std::vector<engine::Handle<engine::Node>> pictures_;
  engine::Handle<engine::Label> caption_;
  int page_ = -1;
};

}  // namespace fh::game
