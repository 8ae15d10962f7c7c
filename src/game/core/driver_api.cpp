#include "game/core/driver_api.hpp"

#include "game/board_tripeaks/board_driver.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/number_text.hpp"
#include "game/core/scene_manager.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

std::optional<std::string> DriverCommand(const std::string& command, const std::vector<std::string>& args) {
  if (command == "autoplay") return BoardAutoplay();
  if (args.empty()) return command + " needs a name";
  if (command == "set") {
    if (args.size() < 2) return "set needs NAME VALUE";
    if (args[0] == "CurrentLevel") {
      const auto level = ParseInt64(args[1]);
      if (!level || *level < 1 || *level > 500) return "CurrentLevel must be a level from 1 to 500";
      LevelDataManager::Instance().SetCurrentLevel(static_cast<int>(*level));
      return std::nullopt;
    }
    if (GameSwitches::Set(args[0], args[1])) return std::nullopt;
    return "unknown switch or bad value: " + args[0] + " " + args[1];
  }
  // Panels, views, switches and the board join this list as the game's shell and boards are built.
  return "unknown " +
         (command == "open"   ? std::string("panel")
          : command == "view" ? "view"
                              : "switch") +
         " " + args[0];
}

std::optional<std::string> DriverExpect(const std::string& what, const std::string& name) {
  const DriverSnapshot snap = TakeDriverSnapshot();
  if (what == "view") {
    if (snap.view == name) return std::nullopt;
    return "the view is " + (snap.view.empty() ? std::string("none") : snap.view);
  }
  for (const auto& p : snap.panels)
    if (p == name) return std::nullopt;
  return "no panel " + name + " is open";
}

namespace {
std::vector<std::string>& PlayedSounds() {
  static std::vector<std::string> played;
  return played;
}
}  // namespace

void RecordSoundsForDriver() {
  AudioManager::onPlay = [](std::string_view clip) { PlayedSounds().emplace_back(clip); };
}

DriverSnapshot TakeDriverSnapshot() {
  DriverSnapshot snap;
  snap.boardJson = BoardStateJson();
  snap.sounds = std::move(PlayedSounds());
  PlayedSounds().clear();
  return snap;
}

}  // namespace fh::game
