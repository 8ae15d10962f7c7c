// Vector art, parsed once and rasterised at whatever pixel size the screen needs.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/image.hpp"

using RsvgHandle = struct _RsvgHandle;

namespace fh::platform {

struct SvgLoad;

// A rectangle of a document, in its own units (y down), as a part of it to be drawn.
struct SvgView {
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

struct SvgRender {
  Image image;        // empty on failure
  std::string error;  // "name: reason" when image is empty
};

// A parsed document. Copies share the same immutable document.
class SvgImage {
 public:
  [[nodiscard]] static SvgLoad FromFile(const std::filesystem::path& file);
  // `name` stands for the file in error messages.
  [[nodiscard]] static SvgLoad FromText(std::string_view svg, std::string_view name);

  // The document's own size in CSS pixels (design units): its width and height, else its viewBox.
  [[nodiscard]] float Width() const { return width_; }
  [[nodiscard]] float Height() const { return height_; }
  [[nodiscard]] const std::string& Name() const { return name_; }

  // The whole document stretched to exactly width x height pixels; with a view, only that part of it (for a
  // document of an absolute size loaded with its text; others are drawn whole), so that a picture cut by the
  // screen's edges is drawn no larger than what shows.
  // Drawn over `under` when it is of that size (one picture of several documents laid one over the other).
  [[nodiscard]] SvgRender Render(int width, int height, std::optional<SvgView> view = std::nullopt,
                                 Image under = {}) const;
  // The same drawn `bandRows` rows at a time, which bounds the memory the drawing takes, for a document of an
  // absolute size loaded with its text; Render chooses the bands itself.
  [[nodiscard]] SvgRender RenderInBands(int width, int height, int bandRows, std::optional<SvgView> view = std::nullopt,
                                        Image under = {}) const;

 private:
  SvgImage(std::shared_ptr<RsvgHandle> handle, std::string name, float width, float height)
      : handle_(std::move(handle)), name_(std::move(name)), width_(width), height_(height) {}
  static SvgLoad FromHandle(RsvgHandle* handle, std::string name);

  std::shared_ptr<RsvgHandle> handle_;
  std::shared_ptr<const std::string> source_;  // the document's text, to draw it in bands
  std::optional<double> filterReach_;          // how far its filters reach, in its units; none: unknown
  bool absoluteSize_ = false;                  // its width and height are absolute lengths
  std::string name_;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

struct SvgLoad {
  std::optional<SvgImage> svg;  // empty on failure
  std::string error;            // "name: reason" when svg is empty
};

}  // namespace fh::platform
