// What the development driver asks of the game beyond taps: open a panel or view, flip a switch, look at state.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace fh::game {

// "open PANEL", "close" (every open panel), "view VIEW", "set NAME VALUE" ("set Language de" picks a language as
// the picker does), "autoplay": an error text when it cannot be done.
std::optional<std::string> DriverCommand(const std::string& command, const std::vector<std::string>& args);
// What "open" and "view" can show: every panel whose template the game ships, and every full-screen view that
// the game switches to, each by its enumerator's name in the enumeration's order.
std::vector<std::string> DriverPanelNames();
std::vector<std::string> DriverViewNames();
// The panels built so far whose words their opener gives them each time (the message panels and the reward
// panel): they show whatever the last opener left, so a walk that opens them by name cannot judge their words.
std::vector<std::string> DriverOpenerTextPanels();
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
