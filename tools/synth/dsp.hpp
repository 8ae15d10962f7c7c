// The synthesiser's building blocks: a seeded noise source, envelopes, a state-variable filter, a room reverb
// and a look-ahead limiter. Everything is deterministic: the same input gives the same samples on every run.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace fh::synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// Two channels of samples at kRate, nominal range -1..1.
struct Stereo {
  std::vector<float> left, right;
  [[nodiscard]] std::size_t size() const { return left.size(); }
  void resize(std::size_t n) {
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
  }
};

// White noise in -1..1 from a 64-bit xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }

 private:
  std::uint64_t state_;
};

// Attack (a raised cosine), decay (exponential towards sustain), release (exponential towards zero, exactly zero at its
// end).
struct Adsr {
  double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.15;
  // The level t seconds after note on, for a note held for `held` seconds.
  [[nodiscard]] double Level(double t, double held) const;
};

enum class FilterMode { Off, Low, Band, High };

// Topology-preserving state-variable filter; cutoff may change every sample.
class Svf {
 public:
  Svf(FilterMode mode, double resonance) : mode_(mode), k_(2.0 - 1.9 * resonance) {}
  double Process(double x, double cutoffHz);

 private:
  FilterMode mode_;
  double k_;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// A soft stereo room: parallel damped combs into series all-passes per channel.
class Reverb {
 public:
  // size 0..1 sets the decay, damp 0..1 how fast the highs die away.
  Reverb(double size, double damp);
  void Process(const Stereo& in, Stereo& wet);
  // Seconds until the tail has died away by 60 dB.
  [[nodiscard]] double TailSeconds() const;

 private:
  struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buf;
    std::size_t pos = 0;
  };
  double feedback_, damp_;
  std::array<std::array<Comb, 8>, 2> combs_;
  std::array<std::array<AllPass, 4>, 2> allpasses_;
};

// Lowers the gain ahead of every peak so no sample exceeds the ceiling, then lets it recover.
// A cyclic buffer (a music loop) is limited as if it repeated forever, so the seam stays continuous.
void Limit(Stereo& audio, double ceiling, double releaseSeconds, bool cyclic);

// A loudness meter's weighted measures: the ear's weighting, then the mean power of both channels, in dB relative
// to full scale. ShortTermLoudness is the loudest 100 ms window; IntegratedLoudness is the whole clip.
[[nodiscard]] double ShortTermLoudness(const Stereo& audio);
[[nodiscard]] double IntegratedLoudness(const Stereo& audio);
// The plain level of the whole clip: the mean power of both channels, unweighted, in dB relative to full scale.
// It is what a level meter reads off the file, and the measure every clip is brought to, so that the set reads
// even on any meter: a clip's loudness is judged by all of it, tail included.
[[nodiscard]] double RmsLevel(const Stereo& audio);
[[nodiscard]] double PeakDb(const Stereo& audio);

[[nodiscard]] double DbToGain(double db);
[[nodiscard]] double GainToDb(double gain);

}  // namespace fh::synth
