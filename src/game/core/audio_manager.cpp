/*
 * Plays music and effects on the engine's audio device, reading the player's switches from the
 * preferences at each call. Both effect methods share PlayOnPool but pass their own voices and
 * counter, so the pools never take each other's turn. The parity of the stored music index picks
 * the piece, and SetMusic moves the index on. The constructor already reads preferences, so the
 * engine context must exist before CreatAudioManager.
 */
#include "game/core/audio_manager.hpp"

#include "engine/audio.hpp"
#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/saturating.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kMusicIndexKey = "music_index";

// The level piece for an odd index, the farm piece for an even one.
std::string_view PieceFor(int musicIndex) { return musicIndex % 2 != 0 ? "music" : "music_farm"; }

engine::Audio* Device() { return engine::HasContext() ? engine::Ctx().audio : nullptr; }

}  // namespace

std::unique_ptr<AudioManager> AudioManager::_instance;

void AudioManager::CreatAudioManager() {
  if (_instance) return;
  _instance = std::make_unique<AudioManager>();
  // After the registry's reset the pointer is null again, and a later CreatAudioManager builds a
  // new instance.
  SingletonRegistry::Add([] { _instance.reset(); });
}

AudioManager* AudioManager::Instance() { return _instance.get(); }

AudioManager::AudioManager() {
  // The pools get voices 0 to 4 and 5 to 9, which keeps them from overlapping.
  for (int i = 0; i < kPoolSize; ++i) {
    m_effect[i] = i;
    m_effectSeparate[i] = kPoolSize + i;
  }
  static_assert(2 * kPoolSize <= engine::Audio::kVoices);
  PlayMusic(PieceFor(MusicIndex()));
}

void AudioManager::PlayEffect(std::string_view audioName) { PlayOnPool(m_effect, index, audioName); }

void AudioManager::PlayEffectSeparate(std::string_view audioName) {
  PlayOnPool(m_effectSeparate, indexSeparate, audioName);
}

void AudioManager::PlayOnPool(const std::array<int, kPoolSize>& voices, int& counter, std::string_view audioName) {
  // With sound off the counter stays put and onPlay is not told.
  if (!IsSoundOn()) return;
  // A name without a clip still takes its turn: the voice is stopped and the counter moves on.
  if (engine::Audio* audio = Device()) audio->PlayEffect(voices[counter % kPoolSize], audioName, kEffectVolume);
  ++counter;
  if (onPlay) onPlay(audioName);
}

void AudioManager::PlayMusic(std::string_view audioName) {
  if (!IsMusicOn() || GameSwitches::isTestMode) return;
  engine::Audio* audio = Device();
  if (!audio) return;
  // Must be read before PlayMusic changes the device's state. Asking again for the piece already
  // playing is therefore not reported as a start.
  const bool starts = !audio->IsMusicPlaying() || audio->MusicClip() != audioName;
  audio->PlayMusic(audioName, kMusicVolume);
  if (starts && onPlay && audio->MusicClip() == audioName) onPlay(audioName);
}

void AudioManager::StopMusic() {
  if (engine::Audio* audio = Device()) audio->StopMusic();
}

bool AudioManager::IsMusicOn() const { return engine::Ctx().prefs->GetInt(kMusicKey, 1) != 0; }
bool AudioManager::IsSoundOn() const { return engine::Ctx().prefs->GetInt(kSoundKey, 1) != 0; }

void AudioManager::SetMusic(bool isOn) {
  if (!isOn) {
    engine::Ctx().prefs->SetInt(kMusicKey, 0);
    StopMusic();
    return;
  }
  // Stored before PlayMusic, which returns early while the switch reads off. Each switch-on also
  // changes the piece: index 0 becomes 1, so "music" follows "music_farm".
  engine::Ctx().prefs->SetInt(kMusicKey, 1);
  SetMusicIndex(SaturatingAdd(MusicIndex(), 1));
  PlayMusic(PieceFor(MusicIndex()));
}

void AudioManager::SetSound(bool isOn) { engine::Ctx().prefs->SetInt(kSoundKey, isOn ? 1 : 0); }

int AudioManager::MusicIndex() const { return engine::Ctx().prefs->GetInt(kMusicIndexKey, 0); }
void AudioManager::SetMusicIndex(int value) { engine::Ctx().prefs->SetInt(kMusicIndexKey, value); }

}  // namespace fh::game
