/*
 * Turns a clip's samples into a list of fault texts, and a folder of .wav files into a printed
 * report. VerifyFolder reads each file, hands its samples to MeasureClip and tallies the result.
 * MeasureClip fills in the figures first, then runs either the edge checks or the seam check,
 * chosen by the clip's name. Both append to the report's faults, and a report without faults is a
 * pass.
 */
#include "verify.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "render.hpp"
#include "wav.hpp"

namespace fh::synth {
namespace {

constexpr double kEdgeLevel = 0.003;  // the first and last sample of an effect start and stop near silence
constexpr double kOnsetLevel = 0.1;   // ... and its first quarter millisecond stays low: a fade, not a step
constexpr double kEndLevel = 0.02;    // its last 5 ms have faded out
constexpr double kRiseDb = 18.0;      // an effect's first 2 ms stay this far under its peak: no tick as it starts
constexpr double kSeamFactor = 4.0;   // a loop's jump from its end to its start, against the steps around it
constexpr double kSeamLevelDb = 3.0;  // and its change in level from the 100 ms before the seam to the 100 after

double MaxAbs(const std::vector<float>& ch, std::size_t from, std::size_t to) {
  double m = 0.0;
  for (std::size_t i = from; i < std::min(to, ch.size()); ++i) m = std::max(m, static_cast<double>(std::fabs(ch[i])));
  return m;
}

// Averages the absolute differences between neighbours, so 0, 0.1, 0.3 gives 0.15. Unlike MaxAbs
// it doesn't cut `to` to the channel's length, so the caller must. Under two samples there is no
// step and the result is 0.
double MeanStep(const std::vector<float>& ch, std::size_t from, std::size_t to) {
  double s = 0.0;
  for (std::size_t i = from + 1; i < to; ++i) s += std::fabs(ch[i] - ch[i - 1]);
  return to > from + 1 ? s / static_cast<double>(to - from - 1) : 0.0;
}

// Averages the power of both sides before taking decibels. The 1e-12 floor keeps silence away from
// log10(0) and makes it read as -120 dB.
double RmsDb(const Stereo& a, std::size_t from, std::size_t to) {
  double s = 0.0;
  for (std::size_t i = from; i < to; ++i) s += 0.5 * (a.left[i] * a.left[i] + a.right[i] * a.right[i]);
  return 10.0 * std::log10(std::max(s / static_cast<double>(std::max<std::size_t>(to - from, 1)), 1e-12));
}

// Stops at the first fault, so a clip gets at most one edge message even when both sides click.
// Needs at least one sample, for front() and back(), and r.peakDb already measured.
void CheckEffectEdges(const Stereo& audio, ClipReport& r) {
  const std::size_t n = audio.size();
  const std::size_t onset = kRate / 4000, end = kRate / 200;
  for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
    if (std::fabs(ch->front()) > kEdgeLevel || MaxAbs(*ch, 0, onset) > kOnsetLevel) {
      r.faults.push_back("clicks at the start");
      return;
    }
    // The limit follows the clip's own peak: with a peak of -1 dB the first 2 ms must stay at or
    // under -19 dB, about 0.11 of full scale.
    if (GainToDb(MaxAbs(*ch, 0, kRate / 500)) > r.peakDb - kRiseDb) {
      r.faults.push_back(fmt::format("starts at {:.1f} dB within 2 ms (peak {:.1f} dB)",
                                     GainToDb(MaxAbs(*ch, 0, kRate / 500)), r.peakDb));
      return;
    }
    // The unsigned n - end would wrap for a clip shorter than the window, so such a clip is
    // scanned whole.
    if (std::fabs(ch->back()) > kEdgeLevel || MaxAbs(*ch, n > end ? n - end : 0, n) > kEndLevel) {
      r.faults.push_back("clicks at the end");
      return;
    }
  }
}

void CheckSeam(const Stereo& audio, ClipReport& r) {
  const std::size_t n = audio.size();
  const std::size_t w = kRate / 100;
  if (n < 4 * w) return;
  for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
    const double jump = std::fabs((*ch)[0] - (*ch)[n - 1]);
    const double local = 0.5 * (MeanStep(*ch, 0, w) + MeanStep(*ch, n - w, n));
    // The allowed jump grows with the steps nearby, since a bright loop moves fast anyway; the
    // 0.002 leaves room where the wave is nearly flat. With a mean step of 0.001, a jump up to
    // 0.006 passes.
    if (jump > kSeamFactor * local + 0.002) {
      r.faults.push_back(fmt::format("jumps by {:.4f} at the loop seam (steps around it {:.4f})", jump, local));
      return;
    }
  }
  // What rings at the end must go on at the start, and the start must not burst in: either is heard as a hiccup.
  const double before = RmsDb(audio, n - 10 * w, n), after = RmsDb(audio, 0, 10 * w);
  // With both sides at or below -60 dB the difference is ignored: -64 against -70 passes, while
  // -50 against -56 is a fault.
  if (std::max(before, after) > -60.0 && std::fabs(before - after) > kSeamLevelDb)
    r.faults.push_back(
        fmt::format("changes level at the loop seam ({:.1f} dB before, {:.1f} dB after)", before, after));
}

}  // namespace

ClipReport MeasureClip(const std::string& name, const Stereo& audio) {
  ClipReport r;
  r.name = name;
  r.music = name.rfind("music", 0) == 0;
  r.seconds = static_cast<double>(audio.size()) / kRate;
  // Returns before the checks that touch the first and last sample; the levels in the report stay
  // 0.
  if (audio.size() < 64) {
    r.faults.push_back("is empty");
    return r;
  }
  r.peakDb = PeakDb(audio);
  r.loudnessDb = RmsLevel(audio);
  if (r.peakDb > kMaxPeakDb) r.faults.push_back(fmt::format("peaks at {:.2f} dBFS", r.peakDb));
  const double target = r.music ? kMusicLoudness : kEffectLoudness;
  if (std::fabs(r.loudnessDb - target) > kLoudnessBand)
    r.faults.push_back(
        fmt::format("loudness {:.1f} dB is outside {:.0f} +- {:.0f} dB", r.loudnessDb, target, kLoudnessBand));
  if (r.music) {
    if (r.seconds < kMinMusicSeconds)
      r.faults.push_back(fmt::format("lasts {:.1f} s, under {:.0f} s", r.seconds, kMinMusicSeconds));
    CheckSeam(audio, r);
  } else {
    if (r.seconds > kMaxEffectSeconds)
      r.faults.push_back(fmt::format("lasts {:.1f} s, over {:.0f} s", r.seconds, kMaxEffectSeconds));
    CheckEffectEdges(audio, r);
  }
  return r;
}

int VerifyFolder(const std::filesystem::path& dir, std::ostream& out) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that can't be opened sets `ec` and yields no entries instead of throwing, so it ends
  // in the branch for no clips.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    out << dir.string() << ": no clips to check\n";
    return 1;
  }
  int faulty = 0;
  // Lows start far above and highs far below real levels, so a high still under its low at the end
  // means that no clip of that kind passed. Faulty clips never reach these figures.
  double effectLow = 1e9, effectHigh = -1e9, musicLow = 1e9, musicHigh = -1e9, peak = -1e9, shortestMusic = 1e9;
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    std::string error;
    auto wav = ReadWav(file, error);
    ClipReport r;
    if (!wav) {
      r.name = name;
      r.faults.push_back(error);
    } else if (wav->rate != kRate) {
      // Not measured, because MeasureClip turns sample counts into seconds with kRate.
      r.name = name;
      r.faults.push_back(fmt::format("is at {} Hz, not {}", wav->rate, kRate));
    } else {
      r = MeasureClip(name, wav->audio);
    }
    out << fmt::format("{:<24} {:<6} {:6.2f} s  peak {:6.2f} dBFS  loudness {:6.2f} dB{}\n", r.name,
                       r.music ? "music" : "effect", r.seconds, r.peakDb, r.loudnessDb,
                       r.faults.empty() ? "" : "  FAULT");
    for (const std::string& f : r.faults) out << "  " << r.name << " " << f << "\n";
    if (!r.faults.empty()) {
      ++faulty;
      continue;
    }
    peak = std::max(peak, r.peakDb);
    (r.music ? musicLow : effectLow) = std::min(r.music ? musicLow : effectLow, r.loudnessDb);
    (r.music ? musicHigh : effectHigh) = std::max(r.music ? musicHigh : effectHigh, r.loudnessDb);
    if (r.music) shortestMusic = std::min(shortestMusic, r.seconds);
  }
  out << fmt::format("{} clips, {} faulty", files.size(), faulty);
  if (peak > -1e8) out << fmt::format("; highest peak {:.2f} dBFS", peak);
  out << "\n";
  if (effectHigh >= effectLow)
    out << fmt::format("effects: loudness {:.2f} to {:.2f} dB (spread {:.2f} dB)\n", effectLow, effectHigh,
                       effectHigh - effectLow);
  if (musicHigh >= musicLow)
    out << fmt::format("music: loudness {:.2f} to {:.2f} dB, shortest {:.1f} s\n", musicLow, musicHigh, shortestMusic);
  return faulty;
}

}  // namespace fh::synth
