// Pictures that arrive from outside (downloads and the files cached from them): PNG and JPEG only, read with
// their size checked before any pixel is decoded, and written back out as PNG or JPEG.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/image.hpp"

namespace fh::platform {

struct ImageLimits {
  std::size_t maxBytes = 2u << 20;  // the encoded file
  int maxSide = 2048;               // pixels, either way
};

// The picture in the bytes, premultiplied; nothing (with `error` set) when they are not a complete PNG or
// JPEG within the limits.
[[nodiscard]] std::optional<Image> DecodeImage(std::string_view bytes, const ImageLimits& limits = {},
                                               std::string* error = nullptr);

// The picture as a PNG file's bytes, or as a JPEG's at the given quality (1 to 100); nothing on failure.
[[nodiscard]] std::optional<std::string> EncodePng(Image image);
[[nodiscard]] std::optional<std::string> EncodeJpeg(Image image, int quality);

}  // namespace fh::platform
