#include "render.hpp"

#include <algorithm>
#include <cmath>

namespace fh::synth {
namespace {

double PolyBlep(double p, double dt) {
  if (p < dt) {
    p /= dt;
    return p + p - p * p - 1.0;
  }
  if (p > 1.0 - dt) {
    p = (p - 1.0) / dt;
    return p * p + p + p + 1.0;
  }
  return 0.0;
}

// One oscillator of a tonal voice; `phase` and `mod` are its running phases in cycles.
struct Osc {
  double phase = 0.0, mod = 0.0;
  double Next(const Voice& v, double freq, double t) {
    const double dt = freq / kRate;
    double out = 0.0;
    switch (v.wave) {
      case Wave::Sine:
        out = std::sin(2.0 * kPi * phase);
        break;
      case Wave::Triangle:
        out = 1.0 - 4.0 * std::fabs(phase - 0.5);
        break;
      case Wave::Saw:
        out = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::Square:
        out = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        break;
      case Wave::Fm: {
        const double index = v.indexDecay > 0 ? v.index * std::exp(-t / v.indexDecay) : v.index;
        out = std::sin(2.0 * kPi * phase + index * std::sin(2.0 * kPi * mod));
        mod += dt * v.ratio;
        mod -= std::floor(mod);
        break;
      }
      case Wave::Pluck:
      case Wave::Noise:
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    return out;
  }
};

// Karplus-Strong string: a noise burst circulating in a damped delay line one period long.
std::vector<double> Pluck(const Voice& v, double freq, std::size_t samples, Noise& noise) {
  const double s = 0.5 - 0.45 * std::clamp(v.bright, 0.0, 1.0);  // loop low-pass: 0.5 is the classic average
  const double period = kRate / freq;
  const double delay = std::max(2.0, period - s);
  const double ring = std::max(v.env.decay, 0.05);
  const double g = std::pow(10.0, -3.0 / (freq * ring));
  std::vector<double> y(samples, 0.0);
  const std::size_t burst = std::min(samples, static_cast<std::size_t>(period));
  const double c = 0.06 + 0.5 * std::clamp(v.bright, 0.0, 1.0);  // a soft pick: no broadband snap
  double lp = 0.0, lp2 = 0.0, mean = 0.0;
  std::vector<double> excite(burst);
  for (double& e : excite) {  // two poles of low-pass: a felt pick rather than a nail
    lp += c * (noise.Next() - lp);
    lp2 += c * (lp - lp2);
    e = lp2;
    mean += lp2;
  }
  mean /= std::max<std::size_t>(burst, 1);
  auto past = [&](double at) {
    if (at < 0) return 0.0;
    const auto i = static_cast<std::size_t>(at);
    const double f = at - static_cast<double>(i);
    return y[i] * (1.0 - f) + (i + 1 < y.size() ? y[i + 1] : 0.0) * f;
  };
  // The burst rises and falls smoothly: a burst that starts or stops on a step ticks across the whole spectrum.
  for (std::size_t n = 0; n < burst; ++n) {
    const double w = std::sin(kPi * (static_cast<double>(n) + 0.5) / static_cast<double>(burst));
    excite[n] = (excite[n] - mean) * w * w;
  }
  for (std::size_t n = 0; n < samples; ++n) {
    const double back = static_cast<double>(n) - delay;
    const double fed = g * ((1.0 - s) * past(back) + s * past(back - 1.0));
    y[n] = (n < burst ? excite[n] : 0.0) + fed;
  }
  return y;
}

void RenderNote(const Voice& v, const Note& note, std::uint64_t seed, Stereo& bus) {
  const auto start = static_cast<std::size_t>(std::llround(note.at * kRate));
  const double span = note.length + v.env.release;
  const std::size_t samples =
      std::min(static_cast<std::size_t>(span * kRate) + 1, bus.size() - std::min(start, bus.size()));
  Noise noise(seed);
  std::vector<double> string;
  if (v.wave == Wave::Pluck) string = Pluck(v, note.from, samples, noise);
  Osc a, b;
  b.phase = 0.37;  // a detuned pair that starts in phase would swell instead of shimmer
  Svf filter(v.filter, v.resonance);
  Svf second(v.filter, v.resonance);  // noise goes through two stages: white noise through one is still hissy
  const double detune = std::pow(2.0, v.detune / 2400.0);
  const double ratio = note.to / note.from;
  const double gainL = std::cos((v.pan + 1.0) * kPi / 4.0) * std::sqrt(2.0);
  const double gainR = std::sin((v.pan + 1.0) * kPi / 4.0) * std::sqrt(2.0);
  const double level = v.volume * note.velocity;
  for (std::size_t k = 0; k < samples; ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double env = v.env.Level(t, note.length);
    double freq = note.from * std::pow(ratio, std::min(t / note.length, 1.0));
    if (v.vibDepth > 0) {
      const double fadeIn = std::min(t / 0.25, 1.0);  // vibrato grows in, as a player's does
      freq *= std::pow(2.0, fadeIn * v.vibDepth * std::sin(2.0 * kPi * v.vibRate * t) / 12.0);
    }
    double x = 0.0;
    switch (v.wave) {
      case Wave::Noise:
        x = noise.Next();
        break;
      case Wave::Pluck:
        x = string[k];
        break;
      default:
        x = v.detune != 0.0 ? 0.5 * (a.Next(v, freq * detune, t) + b.Next(v, freq / detune, t)) : a.Next(v, freq, t);
    }
    if (v.filter != FilterMode::Off) {
      const double base = v.cutoff > 0 ? v.cutoff : freq * v.track;
      const double cut = base * std::pow(2.0, v.cutEnv * env);
      x = filter.Process(x, cut);
      if (v.wave == Wave::Noise) x = second.Process(x, cut);
    }
    const double y = x * env * level;
    bus.left[start + k] += static_cast<float>(y * gainL);
    bus.right[start + k] += static_cast<float>(y * gainR);
  }
}

double NotesEnd(const Score& score) {
  double end = 0.0;
  for (const Note& n : score.notes) end = std::max(end, n.at + n.length + score.voices[n.voice].env.release);
  return end;
}

void Scale(Stereo& audio, double gain) {
  for (std::size_t i = 0; i < audio.size(); ++i) {
    audio.left[i] = static_cast<float>(audio.left[i] * gain);
    audio.right[i] = static_cast<float>(audio.right[i] * gain);
  }
}

// Raised-cosine fades: an edge that starts or stops at full level clicks.
void Fades(Stereo& audio, double inSeconds, double outSeconds) {
  const std::size_t n = audio.size();
  const auto in = std::min(n, static_cast<std::size_t>(inSeconds * kRate));
  const auto out = std::min(n, static_cast<std::size_t>(outSeconds * kRate));
  for (std::size_t i = 0; i < in; ++i) {
    const auto g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in));
    audio.left[i] *= g;
    audio.right[i] *= g;
  }
  for (std::size_t i = 0; i < out; ++i) {
    const auto g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out));
    audio.left[n - 1 - i] *= g;
    audio.right[n - 1 - i] *= g;
  }
}

void DcBlock(Stereo& audio) {
  const double r = std::exp(-2.0 * kPi * 20.0 / kRate);
  for (std::vector<float>* ch : {&audio.left, &audio.right}) {
    double x1 = 0.0, y1 = 0.0;
    for (float& s : *ch) {
      const double y = s - x1 + r * y1;
      x1 = s;
      y1 = y;
      s = static_cast<float>(y);
    }
  }
}

// Cuts the tail once it has fallen 66 dB below the peak, leaving a little room for the fade.
void TrimTail(Stereo& audio) {
  const double floor = DbToGain(PeakDb(audio) - 66.0);
  std::size_t last = 0;
  for (std::size_t i = 0; i < audio.size(); ++i)
    if (std::fabs(audio.left[i]) > floor || std::fabs(audio.right[i]) > floor) last = i;
  audio.resize(std::min(audio.size(), last + kRate / 50));
}

// Brings the clip to its level. The limiter takes a little off peaky clips, so the gain is found again.
void Level(Stereo& audio, double target, bool music) {
  auto measure = [](const Stereo& a) { return RmsLevel(a); };
  const double ceiling = DbToGain(kCeilingDb);
  double gainDb = target - measure(audio);
  Stereo out;
  for (int round = 0; round < 6; ++round) {
    out = audio;
    Scale(out, DbToGain(gainDb));
    Limit(out, ceiling, music ? 0.25 : 0.06, music);
    const double miss = target - measure(out);
    if (std::fabs(miss) < 0.1) break;
    gainDb += miss;
  }
  audio = std::move(out);
}

}  // namespace

Stereo Render(const Score& score) {
  const bool music = score.kind == Kind::Music;
  Reverb room(score.reverbSize, score.reverbDamp);
  const double loop = music ? *score.length : 0.0;
  const double body = music ? std::max(loop, NotesEnd(score)) : std::max(NotesEnd(score), score.length.value_or(0.0));
  Stereo bus;
  bus.resize(static_cast<std::size_t>((body + (score.reverbMix > 0 ? room.TailSeconds() : 0.05)) * kRate) + 1);
  for (std::size_t i = 0; i < score.notes.size(); ++i) {
    const Note& n = score.notes[i];
    RenderNote(score.voices[n.voice], n, 0x5eed0000u + i, bus);
  }
  if (score.reverbMix > 0) {
    Stereo wet;
    room.Process(bus, wet);
    for (std::size_t i = 0; i < bus.size(); ++i) {
      bus.left[i] += static_cast<float>(score.reverbMix * wet.left[i]);
      bus.right[i] += static_cast<float>(score.reverbMix * wet.right[i]);
    }
  }
  if (music) {
    // The tail rings on past the loop's end: folding it onto the head is what the second time round would hear.
    const auto length = static_cast<std::size_t>(std::llround(loop * kRate));
    for (std::size_t i = length; i < bus.size(); ++i) {
      bus.left[i % length] += bus.left[i];
      bus.right[i % length] += bus.right[i];
    }
    bus.left.resize(length);
    bus.right.resize(length);
    Level(bus, kMusicLoudness + score.gainDb, true);
    return bus;
  }
  DcBlock(bus);
  if (score.length)
    bus.resize(static_cast<std::size_t>(*score.length * kRate));
  else
    TrimTail(bus);
  // Ten milliseconds in: a clip that is at full strength within its first two is heard as a tick.
  Fades(bus, kFadeInSeconds, 0.015);
  Level(bus, kEffectLoudness + score.gainDb, false);
  return bus;
}

}  // namespace fh::synth
