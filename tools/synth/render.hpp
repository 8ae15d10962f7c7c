// Turns a score into a finished clip: every note played on its voice, the room added, the level brought to its
// kind's loudness and held under the ceiling. A music score comes out as one seamless loop.
#pragma once
#include "dsp.hpp"
#include "score.hpp"

namespace fh::synth {

// Every effect is brought to this short-term loudness, every music loop to this integrated loudness (dB).
inline constexpr double kEffectLoudness = -18.0;
inline constexpr double kMusicLoudness = -22.0;
// No sample goes above this level (dB below full scale).
inline constexpr double kCeilingDb = -1.5;

[[nodiscard]] Stereo Render(const Score& score);

}  // namespace fh::synth
