// The start scene: the animated logo, the loading bar and its caption, and the choice of the next scene.
#pragma once
#include <memory>
#include <string>

#include "engine/controller.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/scene_manager.hpp"

namespace fh::game {

class Loading : public engine::Controller {
 public:
  Loading() : Controller("Loading") {}
  static std::string nextScene;
  [[nodiscard]] float progressValue() const { return progressValue_; }
  [[nodiscard]] float BarFill() const { return barFill_; }

  // Templates warmed during the first ticks of the first load, by tick index. Warming parses a template and the
  // art it names, so that the first showing of its view or panel does not; the level map's pages are the
  // largest drawings of the game.
  static constexpr const char* kWarmTemplates[] = {"ViewFinish", "Prefabs/Shelf", "ViewSolitairePyramid",
                                                   "LoadItems/UIGameEnd", "ViewMap"};

 protected:
  void OnBind() override;
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadScene();
  engine::Handle<engine::Node> screen_;
  engine::Handle<engine::Sprite> fill_;
  void ChooseNextScene();
  static bool IsPoolInit;
  std::shared_ptr<SceneLoad> async_;
  float progressValue_ = 0.0f;
  float wait_ = 0.0f;
  float barFill_ = 0.0f;
};

// The "Loading..." caption: refreshed 1 s after it starts and every 0.5 s, with 1, 2, 3 dots in turn.
class LoaingText : public engine::Node {
 public:
  LoaingText() : Node("Caption") {}
  [[nodiscard]] const std::string& Caption() const { return caption_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshContent();
  engine::TimerId timer_;
  int index_ = 1;
  std::string caption_;
};

}  // namespace fh::game
