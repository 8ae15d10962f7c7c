// The audio device: one-shot effects on numbered voices and one looping music piece, by clip name.
//
// A voice plays one clip at a time; starting a clip on a busy voice cuts off what it played. The music has a
// voice of its own. The device behind it may be silent (no audio hardware), which callers never need to know.
#pragma once
#include <string>
#include <string_view>

namespace fh::platform {

class Audio {
 public:
  // Effect voices are numbered 0 to kVoices - 1.
  static constexpr int kVoices = 16;

  virtual ~Audio() = default;

  // Whether a clip of this name can be played.
  [[nodiscard]] virtual bool HasClip(std::string_view clip) = 0;

  // Stops the voice, then plays the clip once on it at volume 0..1; with no such clip the voice is only stopped.
  virtual void PlayEffect(int voice, std::string_view clip, float volume) = 0;
  virtual void StopVoice(int voice) = 0;

  // Puts the clip on the music voice (unless it holds it already) and plays it looping at volume 0..1; a piece
  // that is already playing goes on without a restart. Changes nothing when there is no such clip.
  virtual void PlayMusic(std::string_view clip, float volume) = 0;
  // Stops the music; the clip stays held.
  virtual void StopMusic() = 0;
  // The name of the clip the music voice holds, empty when none.
  [[nodiscard]] virtual std::string MusicClip() const = 0;
  [[nodiscard]] virtual bool IsMusicPlaying() const = 0;
};

}  // namespace fh::platform
