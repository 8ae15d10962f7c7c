// The level's heads-up display on the board view, made and destroyed with it: a countdown that runs from
// 2:00 to 0:00 without any effect on play, the star bar that lights up to three stars as the score passes
// the level's target scores, and the settings button. It also owns the level-won flow (ShowGameWin): it books
// the win in every counter a win feeds, switches to the finish view and opens the first panel after the win.
#pragma once
#include <array>

#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"

namespace fh::game {

// The star bar: three star markers along a filling bar and the score.
class StarProgress : public engine::Controller {
 public:
  static constexpr float kStarShowSeconds = 0.33f;
  static constexpr float kSparkleDelay = 0.9f;

  StarProgress() : Controller("StarProgress") {}

  std::array<engine::Handle<engine::Node>, 3> starsPos;
  std::array<engine::Handle<engine::Node>, 3> objStarLight;
  std::array<engine::Handle<engine::Node>, 3> transformStars;
  engine::Handle<engine::Node> rootTransform;
  engine::Handle<engine::Sprite> progress;
  engine::Handle<engine::Label> textScore;
  int starCount = 0;  // only ever rises within a level
  bool isAnimation = false;

  void Reset();
  void RefreshContent();
  void OnStarShowFinished();
  // The stars a score earns: one for each target it passes strictly.
  [[nodiscard]] static int StarsForScore(int score);

  void OnBind() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayParticleStarLight(int index);
  Action<>::Subscription scoreToken_;
  engine::TweenId fill_;
};

class GameUIController : public engine::Controller {
 public:
  static constexpr float kDelayPopPanel = 0.1f;

  GameUIController() : Controller("GameUIController") {}

  // Empty while no board view exists.
  [[nodiscard]] static GameUIController* Instance() { return instance_.Get(); }

  engine::Handle<engine::Label> textLeftTime;
  engine::Handle<StarProgress> starProgress;
  int totalSeconds = 0;

  // The level is won (the board's finish animation has paid every point).
  void ShowGameWin();
  void OnButtonSettingTadped();
  void RefreshTime();

  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<GameUIController> instance_;
  engine::TimerId refreshTime_;
};

// The delayed half of the win flow, run on the view switcher 0.1 s after the win with the stars to keep.
void DelayPopPanel(int stars);

}  // namespace fh::game
