// Turns a score into a finished clip: every note played on its voice, the room added, the level brought to its
// kind's loudness and held under the ceiling. A music score comes out as one seamless loop.
#pragma once
#include "dsp.hpp"
#include "score.hpp"

namespace fh::synth {

// Every effect and every music loop is brought to its kind's level (`RmsLevel`, dB). The music sits a little
// under the effects, so that a tap or a reward is never drowned by the tune behind it.
inline constexpr double kEffectLoudness = -27.0;
inline constexpr double kMusicLoudness = -28.0;
// An effect comes in over this long (a raised cosine), and so stays 20 dB under its peak for its first 2 ms.
inline constexpr double kFadeInSeconds = 0.010;
// No sample goes above this level (dB below full scale).
inline constexpr double kCeilingDb = -1.5;

[[nodiscard]] Stereo Render(const Score& score);

}  // namespace fh::synth
