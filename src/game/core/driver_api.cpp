#include "game/core/driver_api.hpp"

#include "game/core/scene_manager.hpp"

namespace fh::game {

std::optional<std::string> DriverCommand(const std::string& command, const std::vector<std::string>& args) {
  if (args.empty()) return command + " needs a name";
  // Panels, views, switches and the board join this list as the game's shell and boards are built.
  return "unknown " + (command == "open" ? std::string("panel") : command == "view" ? "view" : "switch") + " " +
         args[0];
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

DriverSnapshot TakeDriverSnapshot() { return {}; }

}  // namespace fh::game
