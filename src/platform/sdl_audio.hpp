// Audio out: the mixer-backed device, and the silent stand-in used when no audio device opens.
//
// Clips are the wave files "sound/NAME.wav" read through the reader it is given, loaded on first use and kept.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio.hpp"

namespace fh::platform {

// Reads a resource by its relative name ("sound/flip_card.wav"), nothing when it is missing.
using ResourceReader = std::function<std::optional<std::string>(std::string_view relative)>;

// The resource name of a clip.
[[nodiscard]] std::string ClipResource(std::string_view clip);

// Opens the audio device, or, when none opens, returns the silent stand-in and logs one line saying so.
[[nodiscard]] std::unique_ptr<Audio> OpenAudio(ResourceReader read);

// Plays nothing but keeps the same book: which clips exist and which music piece is held.
class SilentAudio : public Audio {
 public:
  explicit SilentAudio(ResourceReader read) : read_(std::move(read)) {}

  [[nodiscard]] bool HasClip(std::string_view clip) override;
  void PlayEffect(int, std::string_view, float) override {}
  void StopVoice(int) override {}
  void PlayMusic(std::string_view clip, float volume) override;
  void StopMusic() override { playing_ = false; }
  [[nodiscard]] std::string MusicClip() const override { return music_; }
  [[nodiscard]] bool IsMusicPlaying() const override { return playing_; }

 private:
  ResourceReader read_;
  std::unordered_map<std::string, bool> known_;
  std::string music_;
  bool playing_ = false;
};

}  // namespace fh::platform
