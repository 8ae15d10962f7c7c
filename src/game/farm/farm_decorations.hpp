// Pieces of the farm map without game rules: a bee that pops up now and then, a cow that walks its path while
// a rewarded video is ready (a tap only moos), and the cow-video panel that nothing opens.
#pragma once
#include <vector>

#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "platform/random.hpp"

namespace fh::game {

class BeeController : public engine::Controller {
 public:
  BeeController() : Controller("BeeController") {}
  void OnBind() override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Loop();
  engine::Handle<engine::Node> skeletonAnimation;
  // The bee's own dice: a decoration never moves the game's random stream, so a seeded run deals alike.
  platform::Random random_{0xBEE};
};

class CowVideoIcon : public engine::Controller {
 public:
  static constexpr float kFirstWalk = 120.0f;
  static constexpr float kEvery = 360.0f;
  static constexpr float kWalkSeconds = 30.0f;

  CowVideoIcon() : Controller("CowVideoIcon") {}
  void DoMove();
  void OnButtonCowTaped();
  void OnBind() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Node> objCow;
  std::vector<engine::Handle<engine::Node>> pathNodes;
  engine::TweenId walk_;
};

class UICowVideo : public UIPanelSingleton<UICowVideo> {
 public:
  UICowVideo() : UIPanelSingleton("UICowVideo") {}
  void OnBind() override;
  void OnEnter() override;
  void OnButtonWatchTaped();
  void DoVideoDuble();

 private:
  engine::Handle<engine::Label> textRevenue, TextDuration;
};

}  // namespace fh::game
