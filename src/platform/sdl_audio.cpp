/*
 * Plays clips through SDL_mixer, or only tracks what would be playing when no device opens.
 * OpenAudio picks one of the two and hands it the reader. SdlAudio decodes a clip the first time
 * it is asked for and keeps it by name. Effects use channels 0 to kVoices - 1 and music loops on
 * channel kVoices. The mixer must be open before an SdlAudio is made, because its destructor
 * closes it.
 */
#include "platform/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <unordered_map>

namespace fh::platform {

std::string ClipResource(std::string_view clip) { return "sound/" + std::string(clip) + ".wav"; }

bool SilentAudio::HasClip(std::string_view clip) {
  auto it = known_.find(std::string(clip));
  // A missing clip is stored as false, so the reader is asked once per name.
  if (it == known_.end()) it = known_.emplace(std::string(clip), read_(ClipResource(clip)).has_value()).first;
  return it->second;
}

void SilentAudio::PlayMusic(std::string_view clip, float /*volume*/) {
  // A missing clip changes nothing: the piece held before stays held, and still plays if it was
  // playing.
  if (music_ != clip) {
    if (!HasClip(clip)) return;
    music_ = std::string(clip);
  }
  playing_ = true;
}

namespace {

constexpr int kRate = 44100;
constexpr int kMusicChannel = Audio::kVoices;  // the channel after the effect voices

// Clamps to 0..1 and rounds to the nearest mixer step: with a maximum of 128, 0.7 gives 89.6, then
// 90.1 after the added half, so 90.
int MixerVolume(float volume) {
  const float v = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(ResourceReader read) : read_(std::move(read)) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override {
    // Channels stop first, since they may still be playing the chunks freed next.
    Mix_HaltChannel(-1);
    clips_.clear();  // chunks are freed while the mixer is still open
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool HasClip(std::string_view clip) override { return Clip(clip) != nullptr; }

  void PlayEffect(int voice, std::string_view clip, float volume) override {
    if (voice < 0 || voice >= kVoices) return;
    // The voice is cut before the lookup, so asking for a missing clip still silences it.
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, chunk, 0);
  }
  void StopVoice(int voice) override {
    if (voice >= 0 && voice < kVoices) Mix_HaltChannel(voice);
  }

  void PlayMusic(std::string_view clip, float volume) override {
    // Asking for the piece already playing only changes its volume and does not restart it.
    if (music_ != clip) {
      Mix_Chunk* chunk = Clip(clip);
      if (!chunk) return;
      Mix_HaltChannel(kMusicChannel);
      music_ = std::string(clip);
    }
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    // A loop played as one chunk repeats sample-exactly, so a seamless score stays seamless.
    if (!Mix_Playing(kMusicChannel)) Mix_PlayChannel(kMusicChannel, Clip(music_), -1);
  }
  // The name in music_ stays, so a later PlayMusic of the same clip starts it from the beginning.
  void StopMusic() override { Mix_HaltChannel(kMusicChannel); }
  std::string MusicClip() const override { return music_; }
  bool IsMusicPlaying() const override { return Mix_Playing(kMusicChannel) != 0; }

 private:
  // The clip by name, loaded once; a missing clip is remembered as missing.
  Mix_Chunk* Clip(std::string_view name) {
    auto it = clips_.find(std::string(name));
    if (it != clips_.end()) return it->second.get();
    ChunkPtr chunk;
    if (auto bytes = read_(ClipResource(name))) {
      chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
      if (!chunk) std::fprintf(stderr, "audio: clip %s unreadable: %s\n", std::string(name).c_str(), Mix_GetError());
    }
    // A null chunk is stored for missing and unreadable clips alike, so neither is read again.
    return clips_.emplace(std::string(name), std::move(chunk)).first->second.get();
  }

  ResourceReader read_;
  std::unordered_map<std::string, ChunkPtr> clips_;
  std::string music_;
};

}  // namespace

std::unique_ptr<Audio> OpenAudio(ResourceReader read) {
  const char* why = nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    why = Mix_GetError();
    // Undoes the successful init above, as SilentAudio never closes the subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (why) {
    std::fprintf(stderr, "audio: no audio device (%s), the game runs silently\n", why);
    return std::make_unique<SilentAudio>(std::move(read));
  }
  Mix_AllocateChannels(Audio::kVoices + 1);
  Mix_ReserveChannels(Audio::kVoices + 1);  // no channel is ever picked for us
  return std::make_unique<SdlAudio>(std::move(read));
}

}  // namespace fh::platform
