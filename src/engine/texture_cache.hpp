// Rasterised art and text, uploaded once and kept while in use. Keys name what was drawn and at what size.
// The textures kept are bounded by their bytes: past the budget the least recently drawn ones go first, never
// one drawn in the frame being made, so what is on the screen stays sharp while what was left goes.
#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/image.hpp"
#include "platform/renderer.hpp"

namespace fh::engine {

struct Texture {
  std::uint64_t id = 0;  // the renderer's texture
  int width = 0;         // pixels
  int height = 0;
};

class TextureCache {
 public:
  // Enough for every picture of the largest screen and the panel over it, twice over.
  static constexpr std::size_t kDefaultBudget = 48u << 20;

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
  // Ends a frame: frees textures not used during the last `frames` frames, and the least recently used ones
  // while the cache is over its budget.
  void EndFrame(int frames = 600);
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
    std::uint64_t lastUsed = 0;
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
