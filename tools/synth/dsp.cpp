/*
 * Shapes, filters and measures sound for the synthesiser. The envelope is a pure function of time,
 * while Svf and Reverb carry state from sample to sample, so they need their input in order and
 * one object per signal. Reverb returns the wet signal alone, and the caller mixes it in. Limit
 * works out the gain each sample needs, then applies a smoothed version of it in place. The level
 * measures leave the buffer unchanged, and a floor under their logarithms keeps silence finite.
 */
#include "dsp.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace fh::synth {

// A note let go during its attack falls from the level it had reached, not from full: with attack
// 0.1 and held 0.05 the release starts at 0.5. A zero attack or release never reaches its own
// division, because the comparison before it comes first.
double Adsr::Level(double t, double held) const {
  auto sustained = [this](double at) {
    if (at < attack) return 0.5 - 0.5 * std::cos(kPi * at / attack);  // no corner where the note starts
    const double d = at - attack;
    return sustain + (1.0 - sustain) * std::exp(-5.0 * d / std::max(decay, 1e-4));
  };
  if (t < held) return sustained(t);
  const double r = t - held;
  if (r >= release) return 0.0;
  const double from = sustained(held);
  // Exponential fall with a linear ramp under it, so the last sample of the release is exactly silent.
  return from * std::exp(-5.0 * r / release) * (1.0 - r / release);
}

double Svf::Process(double x, double cutoffHz) {
  if (mode_ == FilterMode::Off) return x;
  // The tangent below runs off to infinity at half the sample rate, so the cutoff stops short of
  // it, at 19845 Hz.
  const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
  const double g = std::tan(kPi * fc / kRate);
  const double a1 = 1.0 / (1.0 + g * (g + k_));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode_) {
    case FilterMode::Low:
      return v2;
    case FilterMode::Band:
      return v1;
    case FilterMode::High:
      return x - k_ * v1 - v2;
    case FilterMode::Off:
      break;
  }
  return x;
}

namespace {
constexpr std::array<int, 8> kCombTuning = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassTuning = {556, 441, 341, 225};
// The right channel's delay lines are this many samples longer, so the same mono feed gives two
// different tails.
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
}  // namespace

// Feedback stays within 0.70..0.98: below 1 the combs die out, and TailSeconds has a non-zero
// logarithm to divide by.
Reverb::Reverb(double size, double damp) : feedback_(0.70 + 0.28 * std::clamp(size, 0.0, 1.0)), damp_(damp) {
  for (int ch = 0; ch < 2; ++ch) {
    for (std::size_t i = 0; i < kCombTuning.size(); ++i)
      combs_[ch][i].buf.assign(static_cast<std::size_t>(kCombTuning[i] + ch * kStereoSpread), 0.0f);
    for (std::size_t i = 0; i < kAllPassTuning.size(); ++i)
      allpasses_[ch][i].buf.assign(static_cast<std::size_t>(kAllPassTuning[i] + ch * kStereoSpread), 0.0f);
  }
}

// Each trip round a comb multiplies the sound by feedback_, so 60 dB, a factor of 1000, takes 3 /
// -log10(feedback_) trips of the longest one. Size 0 gives about 0.82 s; size 1 would give about
// 12.8 s and is cut to 6.
double Reverb::TailSeconds() const {
  const double longest = (kCombTuning.back() + kStereoSpread) / static_cast<double>(kRate);
  return std::min(6.0, 3.0 * longest / -std::log10(feedback_) + 0.1);
}

// The two arguments must be different objects: the first pass fills wet.left before the second
// reads in.left. Delay lines keep their contents between calls, so another call continues the old
// tail.
void Reverb::Process(const Stereo& in, Stereo& wet) {
  wet.resize(in.size());
  const float fb = static_cast<float>(feedback_);
  const float d1 = static_cast<float>(damp_);
  const float d2 = 1.0f - d1;
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<float>& dst = ch == 0 ? wet.left : wet.right;
    for (std::size_t n = 0; n < in.size(); ++n) {
      // Both channels feed both rooms, so a panned note still fills the stereo field.
      const float x = (in.left[n] + in.right[n]) * kInputGain;
      float out = 0.0f;
      for (Comb& c : combs_[ch]) {
        const float y = c.buf[c.pos];
        c.store = y * d2 + c.store * d1;
        c.buf[c.pos] = x + c.store * fb;
        if (++c.pos == c.buf.size()) c.pos = 0;
        out += y;
      }
      for (AllPass& a : allpasses_[ch]) {
        const float b = a.buf[a.pos];
        a.buf[a.pos] = out + b * 0.5f;
        if (++a.pos == a.buf.size()) a.pos = 0;
        out = b - out;
      }
      dst[n] = out;
    }
  }
}

// Three steps: m is the smallest gain needed over the next 4 ms, h follows m down at once and
// recovers slowly, and the average of h over the last 4 ms turns each sudden drop into a ramp that
// ends as the peak arrives.
void Limit(Stereo& audio, double ceiling, double releaseSeconds, bool cyclic) {
  const std::size_t n = audio.size();
  if (n == 0) return;
  const std::size_t look = static_cast<std::size_t>(0.004 * kRate);
  auto at = [&](std::size_t i) -> double {  // the needed gain at sample i (past the end: silence, or the loop again)
    if (i >= n) {
      if (!cyclic) return 1.0;
      i %= n;
    }
    const double peak = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
    return peak > ceiling ? ceiling / peak : 1.0;
  };
  // m[i]: the smallest needed gain in [i, i + look], by a sliding-window minimum.
  std::vector<double> m(n);
  std::deque<std::pair<std::size_t, double>> window;
  // Running past the end gives the last samples a full window too. The gains in the deque rise
  // from front to back, so the front is the minimum, and the whole scan takes linear time.
  for (std::size_t j = 0; j < n + look; ++j) {
    const double g = at(j);
    while (!window.empty() && window.back().second >= g) window.pop_back();
    window.emplace_back(j, g);
    if (j >= look) {
      const std::size_t i = j - look;
      while (window.front().first < i) window.pop_front();
      m[i] = window.front().second;
    }
  }
  // h: instant attack, exponential release. A loop runs twice so its start follows on from its end.
  const double rel = 1.0 - std::exp(-1.0 / (releaseSeconds * kRate));
  std::vector<double> h(n);
  double state = 1.0;
  for (int pass = cyclic ? 0 : 1; pass < 2; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      state = std::min(m[i], state + (1.0 - state) * rel);
      h[i] = state;
    }
  // Smoothing h over the look-ahead keeps the gain below every h of the window, hence below the need.
  auto hAt = [&](std::ptrdiff_t i) -> double {
    if (i < 0) return cyclic ? h[static_cast<std::size_t>(i + static_cast<std::ptrdiff_t>(n))] : 1.0;
    return h[static_cast<std::size_t>(i)];
  };
  double sum = 0.0;
  for (std::ptrdiff_t k = -static_cast<std::ptrdiff_t>(look); k <= 0; ++k) sum += hAt(k);
  const double width = static_cast<double>(look + 1);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0)
      sum += hAt(static_cast<std::ptrdiff_t>(i)) -
             hAt(static_cast<std::ptrdiff_t>(i) - 1 - static_cast<std::ptrdiff_t>(look));
    const double g = std::min(sum / width, 1.0);
    const float c = static_cast<float>(ceiling);
    // In a one-shot the first averages still count gains of 1 from before the clip: a lone peak at
    // sample 0 that needs 0.5 gets about 0.997, and the clamp is what holds it to the ceiling.
    audio.left[i] = std::clamp(static_cast<float>(audio.left[i] * g), -c, c);
    audio.right[i] = std::clamp(static_cast<float>(audio.right[i] * g), -c, c);
  }
}

namespace {

struct Biquad {
  // Already divided by a0, and in the order in which Shelf and LowCut list them; the history below
  // then starts at zero.
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The ear's weighting used by broadcast loudness meters: a +4 dB shelf above about 1.7 kHz, where hearing is
// keenest, then a high-pass at 38 Hz, below which little is heard.
Biquad Shelf() {
  const double a = std::pow(10.0, 3.99984 / 40.0), w = 2.0 * kPi * 1681.97 / kRate;
  const double alpha = std::sin(w) / (2.0 * 0.7071752), c = std::cos(w), r = 2.0 * std::sqrt(a) * alpha;
  const double a0 = (a + 1) - (a - 1) * c + r;
  return {a * ((a + 1) + (a - 1) * c + r) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
          a * ((a + 1) + (a - 1) * c - r) / a0, 2 * ((a - 1) - (a + 1) * c) / a0, ((a + 1) - (a - 1) * c - r) / a0};
}
Biquad LowCut() {
  const double w = 2.0 * kPi * 38.13 / kRate, alpha = std::sin(w) / (2.0 * 0.5003), c = std::cos(w);
  const double a0 = 1 + alpha;
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Per-sample power of both channels after the weighting.
std::vector<double> WeightedPower(const Stereo& audio) {
  // Each stage of each channel has its own filter, as a shared one would mix their histories.
  Biquad shelfL = Shelf(), shelfR = Shelf(), cutL = LowCut(), cutR = LowCut();
  std::vector<double> p(audio.size());
  for (std::size_t i = 0; i < audio.size(); ++i) {
    const double l = cutL.Process(shelfL.Process(audio.left[i]));
    const double r = cutR.Process(shelfR.Process(audio.right[i]));
    p[i] = 0.5 * (l * l + r * r);
  }
  return p;
}

// Power takes a factor of 10 where amplitude takes 20. The floor makes silence -120 dB.
double PowerDb(double power) { return 10.0 * std::log10(std::max(power, 1e-12)); }

}  // namespace

double ShortTermLoudness(const Stereo& audio) {
  const std::vector<double> p = WeightedPower(audio);
  const std::size_t window = kRate / 10;
  const std::size_t hop = kRate / 100;
  if (p.size() <= window) {
    double s = 0;
    for (double v : p) s += v;
    return PowerDb(s / static_cast<double>(window));  // a clip shorter than the window counts as padded with silence
  }
  double best = 0.0;
  for (std::size_t start = 0; start + window <= p.size(); start += hop) {
    double s = 0;
    for (std::size_t i = start; i < start + window; ++i) s += p[i];
    best = std::max(best, s / static_cast<double>(window));
  }
  return PowerDb(best);
}

// There is no gate: silence inside the clip counts and pulls the figure down.
double IntegratedLoudness(const Stereo& audio) {
  const std::vector<double> p = WeightedPower(audio);
  double s = 0;
  for (double v : p) s += v;
  return PowerDb(p.empty() ? 0.0 : s / static_cast<double>(p.size()));
}

double RmsLevel(const Stereo& audio) {
  double s = 0;
  for (std::size_t i = 0; i < audio.size(); ++i)
    s += 0.5 *
         (static_cast<double>(audio.left[i]) * audio.left[i] + static_cast<double>(audio.right[i]) * audio.right[i]);
  return PowerDb(audio.size() == 0 ? 0.0 : s / static_cast<double>(audio.size()));
}

double PeakDb(const Stereo& audio) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < audio.size(); ++i)
    peak = std::max({peak, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
  return GainToDb(peak);
}

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
// The floor makes silence -180 dB; a gain of 0.5 gives about -6.
double GainToDb(double gain) { return 20.0 * std::log10(std::max(gain, 1e-9)); }

}  // namespace fh::synth
