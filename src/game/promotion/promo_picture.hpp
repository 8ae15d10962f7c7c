// A picture of a promoted game: the game's own art for the built-in list, a downloaded picture otherwise,
// drawn in the node's box. Empty until a view gives it one.
#pragma once
#include "engine/sprite.hpp"
#include "game/promotion/promo_fetch.hpp"

namespace fh::game {

class PromoPicture : public engine::Sprite {
 public:
  explicit PromoPicture(std::string name = {}) : Sprite(std::move(name)) {}

  void SetPicture(promo::PromoTexture picture);
  [[nodiscard]] const promo::PromoTexture& Picture() const { return picture_; }

  void Draw(engine::DrawList& list) const override;

 private:
  promo::PromoTexture picture_;
};

}  // namespace fh::game
