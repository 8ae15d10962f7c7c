#include "platform/svg_raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace fh::platform {
namespace {

constexpr int kMaxSide = 16384;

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
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return SvgRender{{}, name_ + ": cannot render at " + std::to_string(width) + "x" + std::to_string(height)};
  }
  Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0u)};
  // ARGB32 rows are whole 32-bit words, so cairo paints straight into the image's own buffer.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  // Stretch the document's own box onto the target, so the caller's size is the image's size exactly.
  cairo_scale(cr, width / static_cast<double>(width_), height / static_cast<double>(height_));
  const RsvgRectangle viewport{0.0, 0.0, width_, height_};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle_.get(), cr, &viewport, &error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  if (!drawn) return SvgRender{{}, name_ + ": " + Reason(error, "cannot be drawn")};
  return SvgRender{std::move(image), {}};
}

}  // namespace fh::platform
