/*
 * Draws a promoted game's picture either as the sprite's own art or, for a download, as a textured
 * quad filling the node's box.
 */
#include "game/promotion/promo_picture.hpp"

#include "engine/draw_list.hpp"
#include "engine/texture_cache.hpp"

namespace fh::game {

void PromoPicture::SetPicture(promo::PromoTexture picture) {
  picture_ = std::move(picture);
  // A null picture sets an empty art name, so the previous art does not linger.
  SetArt(picture_ ? picture_->art : std::string());
}

void PromoPicture::Draw(engine::DrawList& list) const {
  if (!picture_) return;
  if (!picture_->art.empty()) {
    Sprite::Draw(list);
    return;
  }
  const platform::Image& image = picture_->image;
  const engine::Rect box = LocalBox();
  if (image.empty() || box.w <= 0 || box.h <= 0) return;
  const promo::PromoArt* art = picture_.get();
  // The key carries the picture's serial, for instance "promotion:7", so two downloads do not
  // share a texture.
  const engine::Texture* texture =
      list.Textures().Get("promotion:" + std::to_string(art->serial), [art] { return art->image; });
  if (texture) list.Quad(box, texture, {0, 0, 1, 1}, colour);
}

}  // namespace fh::game
