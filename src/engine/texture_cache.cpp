/*
 * Hands out textures by key and frees the ones left unused. entries_ holds each texture and
 * recent_ holds its key, newest first. Get puts or moves a key to the front and stamps it with the
 * current frame; EndFrame frees from the back and then advances the frame. The map, the list and
 * the byte sum must change together, which Get, Drop and Clear see to.
 */
#include "engine/texture_cache.hpp"

namespace fh::engine {
namespace {

std::size_t BytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4u;
}

}  // namespace

const Texture* TextureCache::Get(const std::string& key, const std::function<platform::Image()>& make) {
  return Get(key, make, nullptr);
}

const Texture* TextureCache::Get(const std::string& key, const std::function<platform::Image()>& make,
                                 const std::function<void(platform::Image)>& uploaded) {
  if (!renderer_) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    platform::Image image = make();
    if (image.empty()) return nullptr;
    // Room is made before the upload: a new screen's first frame then replaces the old screen's textures
    // instead of holding both until the frame ends.
    const std::size_t need = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u;
    while (bytes_ + need > budget_ && !recent_.empty()) {
      auto old = entries_.find(recent_.back());
      // The back is the oldest, so once it was used in this frame the rest were too, and the
      // upload goes over the budget instead.
      if (old->second.lastUsed == frame_) break;
      Drop(old);
    }
    Entry e;
    e.texture = {renderer_->Upload(image), image.width, image.height};
    if (e.texture.id == 0) return nullptr;
    recent_.push_front(key);
    e.order = recent_.begin();
    bytes_ += BytesOf(e.texture);
    it = entries_.emplace(key, e).first;
    if (uploaded) uploaded(std::move(image));
  } else if (it->second.order != recent_.begin()) {
    // Splicing moves the list node itself, so the stored order iterator stays valid.
    recent_.splice(recent_.begin(), recent_, it->second.order);
  }
  it->second.lastUsed = frame_;
  return &it->second.texture;
}

void TextureCache::Drop(std::unordered_map<std::string, Entry>::iterator it) {
  renderer_->Release(it->second.texture.id);
  bytes_ -= BytesOf(it->second.texture);
  recent_.erase(it->second.order);
  entries_.erase(it);
}

void TextureCache::EndFrame(int frames) {
  // Over the budget: the least recently used go, down to the ones of this frame.
  while (bytes_ > budget_ && !recent_.empty()) {
    auto it = entries_.find(recent_.back());
    if (it->second.lastUsed == frame_) break;
    Drop(it);
  }
  ++frame_;
  // Age is checked on each 60th frame only: with frames at 600, an idle texture goes 601 to 660
  // frames after its last use.
  if (frame_ % 60 != 0) return;
  while (!recent_.empty()) {
    auto it = entries_.find(recent_.back());
    if (frame_ - it->second.lastUsed <= static_cast<std::uint64_t>(frames)) break;
    Drop(it);
  }
}

void TextureCache::Clear() {
  if (renderer_)
    for (auto& [key, e] : entries_) renderer_->Release(e.texture.id);
  entries_.clear();
  recent_.clear();
  bytes_ = 0;
}

}  // namespace fh::engine
