/*
 * Converts between Stereo floats and the bytes of a wave file, holding the whole file in one
 * string. Both directions go through the little-endian pair Put and Get, so the host's byte order
 * doesn't matter. ReadWav accepts more than WriteWav produces: mono, other rates and extra chunks.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace fh::synth {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// The step through unsigned char stops sign extension: a byte 0x80 could otherwise set all the
// higher bits. There is no bounds check, so callers must keep `at + bytes` within the string.
std::uint32_t Get(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// Clamps first, as a larger value would not fit in 16 bits. 0.5 becomes 16383.5 and rounds to
// 16384; -1 becomes -32767, so -32768 is never written.
std::int16_t ToPcm(float x) {
  const double v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
  return static_cast<std::int16_t>(v);
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Stereo& audio) {
  const auto frames = static_cast<std::uint32_t>(audio.size());
  const std::uint32_t data = frames * 4;
  std::string out = "RIFF";
  // Counts everything after this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
  // header, then the samples.
  Put(out, 36 + data, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 2, 2);
  Put(out, kRate, 4);
  Put(out, kRate * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, data, 4);
  out.reserve(out.size() + data);
  for (std::size_t i = 0; i < audio.size(); ++i) {
    Put(out, static_cast<std::uint16_t>(ToPcm(audio.left[i])), 2);
    Put(out, static_cast<std::uint16_t>(ToPcm(audio.right[i])), 2);
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Written beside the target and renamed, so a build never sees half a clip.
  const std::filesystem::path temp = path.string() + ".part";
  {
    // The inner block closes the stream before the rename. VerifyFolder passes over a leftover
    // temporary, whose extension is .part.
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size()))) return false;
  }
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

std::optional<WavFile> ReadWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot be read";
    return std::nullopt;
  }
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
    error = "is not a wave file";
    return std::nullopt;
  }
  WavFile wav;
  int bits = 0, format = 0;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    const std::uint32_t size = Get(in, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > in.size()) {
      error = "has a chunk that runs past the end";
      return std::nullopt;
    }
    // Must come before the data chunk: otherwise format and bits are still 0 and the data is
    // refused.
    if (id == "fmt " && size >= 16) {
      format = static_cast<int>(Get(in, body, 2));
      wav.channels = static_cast<int>(Get(in, body + 2, 2));
      wav.rate = static_cast<int>(Get(in, body + 4, 4));
      bits = static_cast<int>(Get(in, body + 14, 2));
    } else if (id == "data") {
      if (format != 1 || bits != 16 || wav.channels < 1 || wav.channels > 2) {
        error = "is not 16-bit PCM mono or stereo";
        return std::nullopt;
      }
      // Drops an incomplete last frame: 10 bytes of stereo give 2 frames.
      const std::size_t frames = size / (2u * static_cast<unsigned>(wav.channels));
      wav.audio.resize(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t p = body + f * 2u * static_cast<unsigned>(wav.channels);
        wav.audio.left[f] = static_cast<float>(static_cast<std::int16_t>(Get(in, p, 2)) / 32768.0);
        wav.audio.right[f] = wav.channels == 2
                                 ? static_cast<float>(static_cast<std::int16_t>(Get(in, p + 2, 2)) / 32768.0)
                                 : wav.audio.left[f];
      }
      return wav;
    }
    // Chunks are padded to an even length, so a size of 5 advances by 6.
    at = body + size + (size & 1u);
  }
  error = "has no sound data";
  return std::nullopt;
}

}  // namespace fh::synth
