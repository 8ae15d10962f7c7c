#include "platform/svg_raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace fh::platform {
namespace {

constexpr int kMaxSide = 16384;
// Pictures of more pixels than this are drawn in bands of about this many, each seen with rows more above and
// below, as far as the document's filters reach, and at most the margin's rows: more than three times the widest
// blur in the art, at the largest scale it is drawn at.
constexpr long long kBandPixels = 1 << 16;
constexpr int kMinBandRows = 32;
constexpr int kBandMargin = 96;

// How far the document's filters reach from a shape, in its units: three times its widest blur and its farthest
// offset, which is as far as a blur shows. None when that is not plain from its text: a transform that may scale
// them, a filter step of another kind, a blur written otherwise (the widest margin is used then).
std::optional<double> FilterReach(std::string_view svg) {
  constexpr std::string_view kUnsure[] = {"scale(", "matrix(", "stdDeviation='"};
  for (const std::string_view word : kUnsure)
    if (svg.find(word) != std::string_view::npos) return std::nullopt;
  constexpr std::string_view kPlainSteps[] = {"<feGaussianBlur", "<feOffset", "<feFlood",
                                              "<feComposite",    "<feMerge",  "<feColorMatrix"};
  for (std::size_t at = svg.find("<fe"); at != std::string_view::npos; at = svg.find("<fe", at + 1))
    if (std::none_of(std::begin(kPlainSteps), std::end(kPlainSteps),
                     [&](std::string_view step) { return svg.substr(at).starts_with(step); }))
      return std::nullopt;
  double blur = 0.0, offset = 0.0;
  auto largest = [&](std::string_view attribute, double& into) {
    for (std::size_t at = svg.find(attribute); at != std::string_view::npos; at = svg.find(attribute, at + 1)) {
      const char* p = svg.data() + at + attribute.size();
      const char* const end = svg.data() + svg.size();
      for (int n = 0; n < 2 && p < end; ++n) {  // "6" or "6 3"
        while (p < end && *p == ' ') ++p;
        double v = 0.0;
        const auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) break;
        into = std::max(into, std::abs(v));
        p = next;
      }
    }
  };
  largest("stdDeviation=\"", blur);
  largest(" dx=\"", offset);
  largest(" dy=\"", offset);
  return 3.0 * blur + offset;
}

std::string Reason(GError* error, std::string_view fallback) {
  std::string reason = error != nullptr && error->message != nullptr ? error->message : std::string(fallback);
  if (error != nullptr) g_error_free(error);
  return reason;
}

std::shared_ptr<RsvgHandle> Own(RsvgHandle* handle) {
  return std::shared_ptr<RsvgHandle>(handle, [](RsvgHandle* h) { g_object_unref(h); });
}

// Draws a document onto `pixels` (width x height, ARGB32 rows of whole 32-bit words, so cairo paints straight
// into them). With `stretch`, the part `seen` of the document's own box (viewWidth x viewHeight) is stretched
// onto the whole target.
bool Draw(RsvgHandle* handle, std::uint32_t* pixels, int width, int height, double viewWidth, double viewHeight,
          bool stretch, std::optional<SvgView> seen = std::nullopt) {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(surface);
  const SvgView part = seen.value_or(SvgView{0.0, 0.0, viewWidth, viewHeight});
  if (stretch) {
    cairo_scale(cr, width / part.width, height / part.height);
    cairo_translate(cr, -part.x, -part.y);
  }
  const RsvgRectangle viewport{0.0, 0.0, viewWidth, viewHeight};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error != nullptr) g_error_free(error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return drawn;
}

}  // namespace

SvgLoad SvgImage::FromFile(const std::filesystem::path& file) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) return SvgLoad{std::nullopt, file.string() + ": " + Reason(error, "cannot be read")};
  SvgLoad load = FromHandle(handle, file.string());
  if (load.svg) {
    std::ifstream in(file, std::ios::binary);
    load.svg->source_ =
        std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    load.svg->filterReach_ = FilterReach(*load.svg->source_);
  }
  return load;
}

SvgLoad SvgImage::FromText(std::string_view svg, std::string_view name) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) return SvgLoad{std::nullopt, std::string(name) + ": " + Reason(error, "not an SVG document")};
  SvgLoad load = FromHandle(handle, std::string(name));
  if (load.svg) {
    load.svg->source_ = std::make_shared<const std::string>(svg);
    load.svg->filterReach_ = FilterReach(svg);
  }
  return load;
}

SvgLoad SvgImage::FromHandle(RsvgHandle* raw, std::string name) {
  std::shared_ptr<RsvgHandle> handle = Own(raw);
  rsvg_handle_set_dpi(raw, 96.0);  // CSS pixels: 1in = 96px, so lengths in any unit become design units
  double width = 0.0;
  double height = 0.0;
  const bool absolute = rsvg_handle_get_intrinsic_size_in_pixels(raw, &width, &height);
  if (!absolute) {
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
  SvgImage image(std::move(handle), std::move(name), static_cast<float>(width), static_cast<float>(height));
  image.absoluteSize_ = absolute;
  return SvgLoad{std::move(image), {}};
}

SvgRender SvgImage::Render(int width, int height, std::optional<SvgView> view, Image under) const {
  // Big pictures go in bands: the renderer draws each blurred or see-through group on a layer as large as the
  // document's viewport, several at once, so a band's viewport bounds them (and the blurs work on less).
  const auto pixels = static_cast<long long>(width) * height;
  if (pixels > kBandPixels && source_ && absoluteSize_)
    return RenderInBands(width, height, std::max(kMinBandRows, static_cast<int>(kBandPixels / std::max(width, 1))),
                         view, std::move(under));
  return RenderInBands(width, height, height, view, std::move(under));
}

SvgRender SvgImage::RenderInBands(int width, int height, int bandRows, std::optional<SvgView> view, Image under) const {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return SvgRender{{}, name_ + ": cannot render at " + std::to_string(width) + "x" + std::to_string(height)};
  }
  Image image = std::move(under);
  if (image.width != width || image.height != height)
    image = Image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0u)};
  const std::size_t root = source_ && absoluteSize_ ? source_->find("<svg") : std::string::npos;
  const bool part = view && (view->x > 0.0 || view->y > 0.0 || view->width < width_ || view->height < height_) &&
                    view->width > 0.0 && view->height > 0.0;
  if ((bandRows >= height && !part) || root == std::string::npos) {
    if (!Draw(handle_.get(), image.pixels.data(), width, height, width_, height_, true, part ? view : std::nullopt)) {
      return SvgRender{{}, name_ + ": cannot be drawn"};
    }
    return SvgRender{std::move(image), {}};
  }
  const SvgView seen = part ? *view : SvgView{0.0, 0.0, width_, height_};
  // A band is the document seen through a viewBox of its rows and a margin above and below, so that a blur
  // reaching across the band's edge is whole; only the band's own rows are kept. A part also has a margin left
  // and right. The margins may reach past the view's edges, as far as the document goes.
  const std::string_view body = std::string_view(*source_).substr(root);
  std::vector<std::uint32_t> scratch;
  const double unitsPerRow = seen.height / static_cast<double>(height);
  const double unitsPerColumn = seen.width / static_cast<double>(width);
  // Whole rows and columns of the document beyond the view's edges. A view ending at the document's edge may
  // end a rounding error past it, which is no row at all: the view's own rows are always drawn (a band one row
  // short of them would leave its last row unset, and copy a row from past the band's end instead).
  auto beyond = [](double units, double perPixel) {
    return std::max(0, static_cast<int>(std::floor(units / perPixel + 1e-6)));
  };
  const int firstRow = -beyond(seen.y, unitsPerRow);
  const int lastRow = height + beyond(height_ - seen.y - seen.height, unitsPerRow);
  // The rows above and below reach as far as the filters do, and no farther: the drawing's layers are as large as
  // a band and its margins, several at once. A part cut at its sides keeps the widest margin there (narrower side
  // margins were seen to move blurs by a few steps); a band of whole rows has no sides to cut.
  const int rowMargin =
      filterReach_ ? std::min(kBandMargin, static_cast<int>(std::ceil(*filterReach_ / unitsPerRow)) + 2) : kBandMargin;
  const int columnMargin = kBandMargin;
  const int left = -std::min(columnMargin, beyond(seen.x, unitsPerColumn));
  const int right = width + std::min(columnMargin, beyond(width_ - seen.x - seen.width, unitsPerColumn));
  const int columns = right - left;
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    const int from = std::max(firstRow, top - rowMargin);
    const int to = std::min(lastRow, top + rows + rowMargin);
    char head[256];
    std::snprintf(head, sizeof head,
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%.6f %.6f %.6f %.6f" )"
                  R"(preserveAspectRatio="none">)",
                  columns, to - from, seen.x + left * unitsPerColumn, seen.y + from * unitsPerRow,
                  columns * unitsPerColumn, (to - from) * unitsPerRow);
    std::string text = head;
    text.append(body);
    text.append("</svg>");
    GError* error = nullptr;
    RsvgHandle* raw = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (raw == nullptr) return SvgRender{{}, name_ + ": " + Reason(error, "cannot be drawn in bands")};
    const std::shared_ptr<RsvgHandle> band = Own(raw);
    rsvg_handle_set_dpi(raw, 96.0);
    // The band's own rows start as what lies under the drawing, so that the document is laid over it.
    scratch.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(to - from), 0u);
    for (int row = 0; row < rows; ++row)
      std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * width,
                  static_cast<std::size_t>(width),
                  scratch.begin() + static_cast<std::ptrdiff_t>(top - from + row) * columns - left);
    if (!Draw(raw, scratch.data(), columns, to - from, columns, to - from, false)) {
      return SvgRender{{}, name_ + ": cannot be drawn"};
    }
    for (int row = 0; row < rows; ++row)
      std::copy_n(scratch.begin() + static_cast<std::ptrdiff_t>(top - from + row) * columns - left,
                  static_cast<std::size_t>(width),
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(top + row) * width);
  }
  return SvgRender{std::move(image), {}};
}

}  // namespace fh::platform
