#include "platform/svg_raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fh::platform {
namespace {

constexpr int kMaxSide = 16384;
// Pictures of more pixels than this are drawn in bands of about this many, each with this many rows more above
// and below: more than three times the widest blur in the art, at the largest scale it is drawn at.
constexpr long long kBandPixels = 1 << 20;
constexpr int kMinBandRows = 64;
constexpr int kBandMargin = 96;

std::string Reason(GError* error, std::string_view fallback) {
  std::string reason = error != nullptr && error->message != nullptr ? error->message : std::string(fallback);
  if (error != nullptr) g_error_free(error);
  return reason;
}

std::shared_ptr<RsvgHandle> Own(RsvgHandle* handle) {
  return std::shared_ptr<RsvgHandle>(handle, [](RsvgHandle* h) { g_object_unref(h); });
}

}  // namespace

SvgLoad SvgImage::FromFile(const std::filesystem::path& file) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) return SvgLoad{std::nullopt, file.string() + ": " + Reason(error, "cannot be read")};
  return FromHandle(handle, file.string());
}

SvgLoad SvgImage::FromText(std::string_view svg, std::string_view name) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) return SvgLoad{std::nullopt, std::string(name) + ": " + Reason(error, "not an SVG document")};
  return FromHandle(handle, std::string(name));
}

SvgLoad SvgImage::FromHandle(RsvgHandle* raw, std::string name) {
  std::shared_ptr<RsvgHandle> handle = Own(raw);
  rsvg_handle_set_dpi(raw, 96.0);  // CSS pixels: 1in = 96px, so lengths in any unit become design units
  double width = 0.0;
  double height = 0.0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(raw, &width, &height)) {
    // Width or height missing or relative: the viewBox gives the size.
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w{}, h{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(raw, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (!hasViewBox) return SvgLoad{std::nullopt, name + ": has neither an absolute width and height nor a viewBox"};
    width = viewBox.width;
    height = viewBox.height;
  }
  if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width) || !std::isfinite(height)) {
    return SvgLoad{std::nullopt, name + ": has an empty size"};
  }
  return SvgLoad{SvgImage(std::move(handle), std::move(name), static_cast<float>(width), static_cast<float>(height)),
                 {}};
}

SvgRender SvgImage::Render(int width, int height) const {
  // Big pictures go in bands: the renderer's layers for blurs and see-through groups are as large as the surface
  // it draws on, several at once, so one band's layers are all a big picture costs instead of the whole's.
  const auto pixels = static_cast<long long>(width) * height;
  const int band =
      pixels > kBandPixels ? std::max(kMinBandRows, static_cast<int>(kBandPixels / std::max(width, 1))) : height;
  return RenderInBands(width, height, band);
}

SvgRender SvgImage::RenderInBands(int width, int height, int bandRows) const {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return SvgRender{{}, name_ + ": cannot render at " + std::to_string(width) + "x" + std::to_string(height)};
  }
  Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0u)};
  bandRows = std::clamp(bandRows, 1, height);
  // A band is drawn with a margin above and below, so that a blur reaching across its edge is whole; only its
  // own rows are kept.
  const int margin = bandRows < height ? kBandMargin : 0;
  std::vector<std::uint32_t> scratch;
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    const int from = std::max(0, top - margin);
    const int to = std::min(height, top + rows + margin);
    const bool whole = from == 0 && to == height;
    std::uint32_t* target = image.pixels.data();
    if (!whole) {
      scratch.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(to - from), 0u);
      target = scratch.data();
    }
    // ARGB32 rows are whole 32-bit words, so cairo paints straight into the buffer.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target),
                                                                   CAIRO_FORMAT_ARGB32, width, to - from, width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, 0.0, -static_cast<double>(from));
    // Stretch the document's own box onto the target, so the caller's size is the image's size exactly.
    cairo_scale(cr, width / static_cast<double>(width_), height / static_cast<double>(height_));
    const RsvgRectangle viewport{0.0, 0.0, width_, height_};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!drawn) return SvgRender{{}, name_ + ": " + Reason(error, "cannot be drawn")};
    if (!whole)
      std::copy_n(scratch.begin() + static_cast<std::ptrdiff_t>(top - from) * width,
                  static_cast<std::size_t>(rows) * static_cast<std::size_t>(width),
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * width);
  }
  return SvgRender{std::move(image), {}};
}

}  // namespace fh::platform
