// The root of the game scene: loads the stored language, makes sure the kept objects exist, puts a first
// launch on level 1 and shows the first full-screen view.
#pragma once
#include "engine/node.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/mono_singleton.hpp"

namespace fh::game {

class GameManager : public MonoSingleton<GameManager>, public GameSwitches {
 public:
  GameManager() : MonoSingleton("GameManager") {}
  // Clears the language listeners, the clock's state and the data store's listeners.
  static void CleanUp();

 protected:
  void Awake() override;
  void Start() override;
};

// The start scene's logo: a cut-out rig that plays "into" once, then "standby" for as long as it shows.
class LogoController : public engine::Node {
 public:
  LogoController() : Node("LogoController") {}

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine PlayLogo();
};

}  // namespace fh::game
