// Measures rendered clips against the sound rules: under full scale, even in loudness for their kind, no click at
// either end, and for music at least 45 seconds that loop without a seam.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace fh::synth {

inline constexpr double kMaxPeakDb = -1.0;
inline constexpr double kLoudnessBand = 2.0;  // dB either side of the kind's loudness
inline constexpr double kMinMusicSeconds = 45.0;
inline constexpr double kMaxEffectSeconds = 5.0;

struct ClipReport {
  std::string name;
  bool music = false;  // clips named music... are loops
  double seconds = 0.0, peakDb = 0.0, loudnessDb = 0.0;
  std::vector<std::string> faults;
};

[[nodiscard]] ClipReport MeasureClip(const std::string& name, const Stereo& audio);

// Checks every .wav in the folder, prints a line for each and a summary; returns the number of faulty clips
// (an empty or missing folder counts as one).
int VerifyFolder(const std::filesystem::path& dir, std::ostream& out);

}  // namespace fh::synth
