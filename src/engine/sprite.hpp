// An image node: a piece of vector art drawn in the node's box, rasterised once at the pixel size it is
// drawn at. It may keep the art's proportions, show only part of itself (bars and timers), stretch as a
// nine-slice (borders from art/slices.txt) and take a colour.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/art_library.hpp"
#include "engine/node.hpp"

namespace fh::engine {

struct Texture;

enum class FillMethod { Full, Horizontal, Vertical, Radial };

class Sprite : public Node {
 public:
  explicit Sprite(std::string name = {}, std::string art = {});

  // A resource name ("art/icon_coin.svg") or its short form ("icon_coin").
  void SetArt(std::string art) { art_ = std::move(art); }
  [[nodiscard]] const std::string& Art() const { return art_; }
  // The art's own size in design units; zero when it is missing.
  [[nodiscard]] Vec2 NaturalSize() const;
  void SetNativeSize() { size = NaturalSize(); }

  bool preserveAspect = false;  // fit the art inside the box, centred, instead of stretching it
  // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
  FillMethod fillMethod = FillMethod::Full;
  float fillAmount = 1.0f;                  // 0..1
  Colour colour;                            // this picture only; Node::tint also reaches the children
  bool sliced = true;                       // stretch as a nine-slice when the art has borders in the slice table
  std::optional<SliceInsets> customSlices;  // borders of this sprite alone, in the art's units
  float sliceScale = 1.0f;                  // how large the borders are drawn, as a share of the art's units

  // The part of the box, in local space, that the art drawn now covers: all of it unless it keeps its
  // proportions; nothing when no art is drawn.
  [[nodiscard]] std::optional<Rect> DrawnBox() const;

  // The borders used for the art drawn now, if it is drawn as a nine-slice.
  [[nodiscard]] std::optional<SliceInsets> ActiveSlices() const;

  void Draw(DrawList& list) const override;

  // Pixel sizes are rounded up to steps of about 6 %, so a small change of scale reuses the raster.
  [[nodiscard]] static int RoundUpPixels(float pixels);

 protected:
  // The art drawn now; buttons swap it by state.
  [[nodiscard]] virtual const std::string& CurrentArt() const { return art_; }
  // The colour drawn now; buttons shade it by state.
  [[nodiscard]] virtual Colour CurrentColour() const { return colour; }

 private:
  bool DrawStrips(DrawList& list, const std::string& art, const ArtSize& svg, Rect box, Colour colour) const;
  std::string art_;
};

// The texture of a piece of art (or of the part `view` of it) at exactly width x height pixels, through the
// list's texture cache.
const Texture* RasteriseArt(DrawList& list, const std::string& art, int width, int height,
                            std::optional<platform::SvgView> view = std::nullopt);
// The texture under `key`, made from a drawing of the art library on first use; a drawing to be kept in the art
// cache goes to the cache's writer once it is uploaded.
const Texture* TextureOfDrawing(DrawList& list, const std::string& key,
                                const std::function<ArtLibrary::Drawing()>& draw);

}  // namespace fh::engine
