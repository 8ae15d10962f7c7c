// The board's part of the development driver: its state as JSON, and a player that plays it by taps.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math.hpp"

namespace fh::game {

// The board in play as a JSON object ("score", "canRespond", "table", "stock", "waste"); empty without one.
[[nodiscard]] std::string BoardStateJson();

// How the driver presses the screen and lets time pass.
struct DriverTouch {
  std::function<void(engine::Vec2 design)> tap;
  std::function<void(double seconds)> wait;
};
void SetDriverTouch(DriverTouch touch);

// Plays the board by taps through the stage until it is won or stuck; an error text when there is no board.
std::optional<std::string> BoardAutoplay();

}  // namespace fh::game
