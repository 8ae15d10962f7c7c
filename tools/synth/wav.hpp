// Reading and writing 16-bit PCM wave files.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "dsp.hpp"

namespace fh::synth {

// Writes stereo 16-bit PCM at kRate, creating the folder; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Stereo& audio);

struct WavFile {
  int rate = 0;
  int channels = 0;
  Stereo audio;  // a mono file has the same samples on both sides
};

// Reads 16-bit PCM, mono or stereo; an error text when the file is not one.
[[nodiscard]] std::optional<WavFile> ReadWav(const std::filesystem::path& path, std::string& error);

}  // namespace fh::synth
