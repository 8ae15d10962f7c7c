// What the development driver asks of the game beyond taps: open a panel or view, flip a switch, look at state.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace fh::game {

// "open PANEL", "view VIEW", "set NAME VALUE", "autoplay": an error text when it cannot be done.
std::optional<std::string> DriverCommand(const std::string& command, const std::vector<std::string>& args);
// "expect panel NAME", "expect view NAME".
std::optional<std::string> DriverExpect(const std::string& what, const std::string& name);

struct DriverSnapshot {
  std::string view;                 // the full-screen view shown, by its enumerator's name
  std::vector<std::string> panels;  // open panels, bottom first
  std::string boardJson;            // the board in play as a JSON object, empty when none
  std::vector<std::string> sounds;  // clips played since the last snapshot
};
DriverSnapshot TakeDriverSnapshot();
// Starts noting the clips played, for the snapshots.
void RecordSoundsForDriver();

}  // namespace fh::game
