// The game's window (or an off-screen surface for the driver), its renderer and its input events.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.hpp"

namespace fh::platform {

struct Event {
  enum class Kind { PointerDown, PointerUp, PointerMove, Back, Text, Backspace, Enter, Resized, Hidden, Shown, Quit };
  Kind kind;
  float x = 0, y = 0;  // pixels, y down
  std::string text;
};

class Window {
 public:
  // A real window; throws std::runtime_error with one clear line when there is no display.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  // An off-screen surface of that size: no display needed.
  static std::unique_ptr<Window> Offscreen(int width, int height);
  virtual ~Window() = default;

  virtual std::vector<Event> PollEvents() = 0;
  virtual Renderer& GetRenderer() = 0;
  [[nodiscard]] virtual bool Visible() const = 0;
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;
};

// A short message in a dialog of its own, for what the player must know before playing.
void ShowNotice(const std::string& title, const std::string& message);

// Writes an image as a PNG file; false with a reason on failure.
bool SavePng(const Image& image, const std::string& path, std::string* error);

}  // namespace fh::platform
