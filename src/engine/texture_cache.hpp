// Rasterised art and text, uploaded once and kept while in use. Keys name what was drawn and at what size.
// A texture not drawn for ten seconds of the game's time goes, however many frames were drawn meanwhile, so the
// art of a screen left goes with it while a screen shown again soon is quick to show. The textures kept are also
// bounded by their bytes: past the budget the least recently drawn ones go first, never one drawn in the frame
// being made, so what is on the screen stays sharp while what was left goes.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/recent_use.hpp"
#include "platform/image.hpp"
#include "platform/renderer.hpp"

namespace fh::engine {

// Where a text's picture goes relative to its box's top-left, in design units.
struct Placement {
  float left = 0, top = 0, width = 0, height = 0;
};

struct Texture {
  std::uint64_t id = 0;  // the renderer's texture
  int width = 0;         // pixels
  int height = 0;
  Placement placement;  // for a text: kept with its picture, so it lives exactly as long
};

// A picture and where it goes, as a text is drawn.
struct PlacedImage {
  platform::Image image;
  Placement placement;
};

class TextureCache {
 public:
  // Enough for every picture of the largest screen and the panel over it, twice over.
  static constexpr std::size_t kDefaultBudget = 48u << 20;
  // How long a texture not drawn is kept: a panel closed and opened again, or the map after a short level.
  static constexpr double kIdleSeconds = 10.0;

  explicit TextureCache(platform::Renderer* renderer, std::size_t budgetBytes = kDefaultBudget)
      : renderer_(renderer), budget_(budgetBytes) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under this key, made and uploaded on first use. Nullptr when there is no renderer
  // or the image came out empty.
  const Texture* Get(const std::string& key, const std::function<platform::Image()>& make);
  // The same, handing a made image to `uploaded` once it is uploaded, instead of letting it go.
  const Texture* Get(const std::string& key, const std::function<platform::Image()>& make,
                     const std::function<void(platform::Image)>& uploaded);
  // The same for a picture that carries its placement.
  const Texture* GetPlaced(const std::string& key, const std::function<PlacedImage()>& make,
                           const std::function<void(platform::Image)>& uploaded = nullptr);
  // Ends a frame drawn at `now` (seconds of the game's clock): frees the least recently used textures while the
  // cache is over its budget, and those not drawn for `idleSeconds`.
  void EndFrame(double now, double idleSeconds = kIdleSeconds);
  void Clear();
  void SetRenderer(platform::Renderer* renderer) {
    Clear();
    renderer_ = renderer;
  }
  [[nodiscard]] std::size_t Size() const { return entries_.size(); }
  // The pixel bytes of the textures kept.
  [[nodiscard]] std::size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture texture;
    UseStamp used;                           // when it was last drawn
    std::list<std::string>::iterator order;  // its place in recent_
  };
  void Drop(std::unordered_map<std::string, Entry>::iterator it);

  platform::Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> recent_;  // keys, the most recently used first
  std::uint64_t frame_ = 0;
};

}  // namespace fh::engine
