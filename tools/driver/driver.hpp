// The development driver: runs the real game without a display on a virtual clock, from a script of commands.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "platform/recording_host.hpp"
#include "platform/system_clock.hpp"

namespace fh::tools {

class Driver {
 public:
  explicit Driver(app::Options options);
  ~Driver();
  // Runs every line; with `answer` each line's result is printed as it is done. False when a command failed.
  bool Run(std::istream& in, std::ostream& out, bool answer);

 private:
  // One command; an error text when it failed.
  std::optional<std::string> Execute(const std::vector<std::string>& words, std::ostream& out);
  std::optional<std::string> StartGame();
  void Frames(double seconds);
  std::optional<std::string> TapNode(const std::string& name);
  // Why a tap on the named button would not reach it, or none; `centre` gets where to tap.
  std::optional<std::string> Reachable(const std::string& name, engine::Vec2* centre);
  // The last visible node by that name (or ending in that path) that takes taps; null when there is none.
  engine::Node* VisibleButton(const std::string& name);
  // Drawn nodes, not clipped out, that answer to the name.
  int ShownCount(const std::string& name);
  void TapAt(float x, float y);
  // Runs frames a tenth of a second at a time until `done` holds; false when `seconds` passed first.
  bool WaitFor(double seconds, const std::function<bool()>& done);
  // Plays the level in play until it is won, as a player does after each loss; at most `tries` attempts.
  std::optional<std::string> PlayUntilWon(int tries, std::ostream& out);
  std::string StateJson();
  std::string LayoutJson();

  app::Options options_;
  platform::VirtualClock* clock_ = nullptr;  // owned by the application
  platform::RecordingHost* host_ = nullptr;  // owned by the application
  std::unique_ptr<app::Application> app_;
  std::size_t commandsSeen_ = 0;
  std::size_t statisticsSeen_ = 0;
};

}  // namespace fh::tools
