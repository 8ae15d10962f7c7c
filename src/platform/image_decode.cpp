/*
 * Turns PNG or JPEG bytes into premultiplied pixels and back. Decoding picks the format from the
 * first bytes, reads the size from the header by hand and holds it against the limits, and only
 * then lets SDL_image decode, whose result must have that same size. Encoding undoes the
 * premultiplication inside the image it was given and has SDL_image write through a small custom
 * stream into a string.
 */
#include "platform/image_decode.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace fh::platform {
namespace {

constexpr std::array<unsigned char, 8> kPngMagic = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

enum class Kind { Png, Jpeg };

struct Size {
  int width = 0, height = 0;
};

// The caller must have checked that at + bytes lies within b. The bytes 0x01 0x02 give 258; the
// cast keeps bytes from 0x80 up from being sign-extended into the higher bits.
std::uint32_t BigEndian(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The size in a PNG's header chunk, which must come first.
std::optional<Size> PngSize(std::string_view b) {
  // After the 8-byte signature come the chunk's length (4 bytes) and its type at 12, then the
  // width at 16 and the height at 20, so 24 bytes are the least that hold both.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint32_t w = BigEndian(b, 16, 4), h = BigEndian(b, 20, 4);
  // Bounded while still unsigned, so that the casts to int cannot turn a huge value negative and
  // slip it under a later limit.
  if (w > 1u << 20 || h > 1u << 20) return std::nullopt;
  return Size{static_cast<int>(w), static_cast<int>(h)};
}

// The size in a JPEG's start-of-frame segment, found by walking the segments before it.
std::optional<Size> JpegSize(std::string_view b) {
  // Skips the two-byte start-of-image marker, which Sniff has already matched.
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xff) return std::nullopt;
    const unsigned marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    // The length counts its own two bytes but not the marker's. So anything below 2 is malformed,
    // and a segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
    const std::uint32_t length = BigEndian(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    // Of the markers 0xc0 to 0xcf, three do not start a frame: 0xc4 holds Huffman tables, 0xc8 is
    // reserved and 0xcc sets up arithmetic coding.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // The frame header has one byte of sample precision at 4, then the height at 5 and the width
      // at 7, so the two are read in the opposite order to a PNG's.
      if (at + 9 > b.size()) return std::nullopt;
      return Size{static_cast<int>(BigEndian(b, at + 7, 2)), static_cast<int>(BigEndian(b, at + 5, 2))};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

std::optional<Kind> Sniff(std::string_view b) {
  if (b.size() >= kPngMagic.size() && std::memcmp(b.data(), kPngMagic.data(), kPngMagic.size()) == 0) return Kind::Png;
  if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xff && static_cast<unsigned char>(b[1]) == 0xd8 &&
      static_cast<unsigned char>(b[2]) == 0xff)
    return Kind::Jpeg;
  return std::nullopt;
}

std::optional<Image> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A write-only stream into a growing string, for the encoders.
struct StringSink {
  std::string bytes;
  static size_t Write(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<StringSink*>(ops->hidden.unknown.data1);
    sink->bytes.append(static_cast<const char*>(data), size * count);
    return count;
  }
  static Sint64 Size(SDL_RWops* ops) {
    return static_cast<Sint64>(static_cast<StringSink*>(ops->hidden.unknown.data1)->bytes.size());
  }
  // The stream only appends, so a seek moves nothing and answers with the length so far.
  static Sint64 Seek(SDL_RWops* ops, Sint64, int) { return Size(ops); }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static int Close(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
  }
};

// The premultiplied image turned, in place, into straight alpha with its bytes in the order the PNG writer takes
// them, and seen as an SDL surface: the writer then writes from it without a copy of the picture.
SurfacePtr ToSurface(Image& image) {
  if (image.empty()) return nullptr;
  auto* bytes = reinterpret_cast<std::uint8_t*>(image.pixels.data());
  // Working in place is possible because each pixel is read whole into p before its four bytes are
  // overwritten.
  for (std::size_t i = 0; i < image.pixels.size(); ++i, bytes += 4) {
    const std::uint32_t p = image.pixels[i];
    const std::uint32_t a = p >> 24;
    // Divides by alpha with rounding: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha
    // 0 has no colour to recover and gives 0, and a colour above its alpha is capped at 255.
    auto un = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
    bytes[0] = static_cast<std::uint8_t>(un((p >> 16) & 0xff));
    bytes[1] = static_cast<std::uint8_t>(un((p >> 8) & 0xff));
    bytes[2] = static_cast<std::uint8_t>(un(p & 0xff));
    bytes[3] = static_cast<std::uint8_t>(a);
  }
  // The surface borrows the pixels and does not free them, so the image must outlive it. RGBA32
  // names the byte order in memory, whatever the machine's endianness.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                       image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

// Leaves the image's pixels in straight alpha, so it must be one the caller can spend. `save` gets
// the surface and the stream and returns 0 on success.
template <class Save>
std::optional<std::string> Encode(Image& image, Save save) {
  SurfacePtr s = ToSurface(image);
  if (!s) return std::nullopt;
  StringSink sink;
  SDL_RWops* ops = SDL_AllocRW();
  if (!ops) return std::nullopt;
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->size = &StringSink::Size;
  ops->seek = &StringSink::Seek;
  ops->read = &StringSink::Read;
  ops->write = &StringSink::Write;
  ops->close = &StringSink::Close;
  ops->hidden.unknown.data1 = &sink;
  const int result = save(s.get(), ops);
  // Both savers are told (by their 0 argument) not to close the stream, so it is freed here, once,
  // whether or not the save succeeded.
  SDL_FreeRW(ops);
  if (result != 0 || sink.bytes.empty()) return std::nullopt;
  return std::move(sink.bytes);
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes, const ImageLimits& limits, std::string* error) {
  if (bytes.empty()) return Fail(error, "no bytes");
  if (bytes.size() > limits.maxBytes) return Fail(error, "file too large");
  const std::optional<Kind> kind = Sniff(bytes);
  if (!kind) return Fail(error, "not a PNG or JPEG");
  const std::optional<Size> size = *kind == Kind::Png ? PngSize(bytes) : JpegSize(bytes);
  if (!size || size->width <= 0 || size->height <= 0) return Fail(error, "no readable size");
  if (size->width > limits.maxSide || size->height > limits.maxSide) return Fail(error, "picture too large");

  // The stream reads straight from `bytes` without copying. The load below is given 1, so it frees
  // the stream on failure too.
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return Fail(error, "no stream");
  SurfacePtr loaded(IMG_LoadTyped_RW(in, 1, *kind == Kind::Png ? "PNG" : "JPG"));
  if (!loaded) return Fail(error, std::string("undecodable: ") + IMG_GetError());
  // The limits were checked against the header's size, so a decoder that arrives at another one is
  // refused.
  if (loaded->w != size->width || loaded->h != size->height) return Fail(error, "size differs from its header");
  // Four bytes a pixel with alpha (a PNG's usual form) is read as it is; any other form is converted first, and
  // the decoded surface let go, so a large picture is never held three times.
  SurfacePtr four;
  if (loaded->format->BytesPerPixel == 4 && loaded->format->Amask != 0) {
    four = std::move(loaded);
  } else {
    four.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    loaded.reset();
    if (!four) return Fail(error, "no pixel conversion");
  }
  // Belongs to the surface `four`, which must therefore stay alive through the loop below.
  const SDL_PixelFormat& f = *four->format;

  Image image;
  image.width = four->w;
  image.height = four->h;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(four->pixels) + y * four->pitch);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = (p & f.Amask) >> f.Ashift;
      // Multiplies by alpha with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
      // 255 leaves a colour unchanged and alpha 0 makes it 0.
      auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      image.pixels[static_cast<std::size_t>(y * image.width + x)] = (a << 24) | (pre((p & f.Rmask) >> f.Rshift) << 16) |
                                                                    (pre((p & f.Gmask) >> f.Gshift) << 8) |
                                                                    pre((p & f.Bmask) >> f.Bshift);
    }
  }
  return image;
}

// Taken by value because encoding overwrites the pixels: a caller still needing the picture passes
// a copy, others can move theirs in.
std::optional<std::string> EncodePng(Image image) {
  return Encode(image, [](SDL_Surface* s, SDL_RWops* ops) { return IMG_SavePNG_RW(s, ops, 0); });
}

std::optional<std::string> EncodeJpeg(Image image, int quality) {
  return Encode(image, [quality](SDL_Surface* s, SDL_RWops* ops) { return IMG_SaveJPG_RW(s, ops, 0, quality); });
}

}  // namespace fh::platform
