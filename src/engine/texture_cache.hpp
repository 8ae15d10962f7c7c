// Rasterised art and text, uploaded once and kept while in use. Keys name what was drawn and at what size.
#pragma once
#include <cstdint>
#include <functional>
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
  explicit TextureCache(platform::Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under this key, made and uploaded on first use. Nullptr when there is no renderer
  // or the image came out empty.
  const Texture* Get(const std::string& key, const std::function<platform::Image()>& make);
  // Frees textures not used during the last `frames` frames.
  void EndFrame(int frames = 600);
  void Clear();
  void SetRenderer(platform::Renderer* renderer) {
    Clear();
    renderer_ = renderer;
  }
  [[nodiscard]] std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  platform::Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace fh::engine
