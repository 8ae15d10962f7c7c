// The stage maps design space (1280 x 720, origin in the centre, y up) onto the window's pixels, draws the
// world in sorting-layer order and routes pointer input to the topmost interactive node under the finger.
#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "engine/text_input.hpp"
#include "engine/texture_cache.hpp"
#include "engine/world.hpp"
#include "platform/renderer.hpp"

namespace fh::engine {

inline constexpr float kDesignWidth = 1280.0f;
inline constexpr float kDesignHeight = 720.0f;

// Sorting layers, drawn bottom first.
namespace layer {
inline constexpr int kBackground = 0;
inline constexpr int kWorld = 100;
inline constexpr int kBoard = 200;
inline constexpr int kHud = 300;
inline constexpr int kPanels = 400;  // each open panel takes the next few numbers above this
inline constexpr int kOverlay = 800;
inline constexpr int kCurtain = 900;
}  // namespace layer

// The axis-aligned bounds in design space of a node's box, or of a box in its local space.
[[nodiscard]] Rect WorldBounds(const Node& n);
[[nodiscard]] Rect WorldBounds(const Node& n, const Rect& local);

struct PointerEvent {
  Vec2 world;                    // where the finger is now
  Vec2 pressWorld;               // where it went down
  bool inside = true;            // the finger is over the node that took the press
  class Stage* stage = nullptr;  // the stage routing the press (to capture it or take the keyboard focus)
};

class Stage {
 public:
  Stage(World& world, TextureCache& textures) : world_(world), textures_(textures) {}

  void SetPixelSize(int width, int height);
  [[nodiscard]] float PixelsPerUnit() const { return ppu_; }
  [[nodiscard]] Vec2 PixelToDesign(float px, float py) const;
  [[nodiscard]] Vec2 DesignToPixel(Vec2 p) const;
  [[nodiscard]] int PixelWidth() const { return width_; }
  [[nodiscard]] int PixelHeight() const { return height_; }

  void Draw(platform::Renderer& renderer);

  // Input in design space. A press goes to the topmost interactive node hit; moves and the release go to it.
  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  // Hands the running press to another node (a scroll area taking over from a button inside it).
  void Capture(Node& node);
  [[nodiscard]] Node* Pressed() const { return pressed_.Get(); }

  // Keyboard focus: typed text goes to one node (a TextInputTarget) until it lets go, another node takes it,
  // or a press lands anywhere else. The hook hears whether text input is wanted (to show a keyboard).
  void SetFocus(Node* node);
  [[nodiscard]] Node* Focus() const { return focus_.Get(); }
  // Typed text; a "\b" in it is a backspace and a "\n" or "\r" an enter, as the window's events are passed on.
  void TypeText(std::string_view utf8);
  void PressTextKey(TextKey key);
  std::function<void(bool wanted)> onTextInputWanted;

  [[nodiscard]] Node* HitTest(Vec2 p) const;
  // Every active node in draw order (bottom first), with whether it sits inside its clip.
  struct Visible {
    Node* node;
    int layer;
    bool clippedOut;
    std::optional<Rect> clip;  // the design-space box it is drawn inside, when a clipping ancestor has one
  };
  [[nodiscard]] std::vector<Visible> VisibleNodes() const;

 private:
  World& world_;
  TextureCache& textures_;
  std::uint64_t screensSeen_ = 0;  // the world's count of screens left, as of the last frame drawn
  int width_ = 1280;
  int height_ = 720;
  float ppu_ = 1.0f;
  Handle<Node> pressed_;
  Handle<Node> focus_;
  Vec2 pressAt_;
};

}  // namespace fh::engine
