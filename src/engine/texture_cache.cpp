#include "engine/texture_cache.hpp"

namespace fh::engine {

const Texture* TextureCache::Get(const std::string& key, const std::function<platform::Image()>& make) {
  if (!renderer_) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    platform::Image image = make();
    if (image.empty()) return nullptr;
    Entry e;
    e.texture = {renderer_->Upload(image), image.width, image.height};
    if (e.texture.id == 0) return nullptr;
    it = entries_.emplace(key, e).first;
  }
  it->second.lastUsed = frame_;
  return &it->second.texture;
}

void TextureCache::EndFrame(int frames) {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(frames)) {
      renderer_->Release(it->second.texture.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  if (renderer_)
    for (auto& [key, e] : entries_) renderer_->Release(e.texture.id);
  entries_.clear();
}

}  // namespace fh::engine
