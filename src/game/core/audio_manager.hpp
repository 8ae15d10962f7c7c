// The game's music and sound effects, and the player's two audio switches kept in the preference store.
//
// One instance lives from the first CreatAudioManager until the game is torn down; scene changes do not touch it.
// Effects go out on two pools of five voices taken strictly in turn, so a sixth effect cuts off the oldest.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace fh::game {

class AudioManager {
 public:
  static constexpr int kPoolSize = 5;
  static constexpr float kMusicVolume = 0.5f;
  static constexpr float kEffectVolume = 1.0f;

  // Told the name of every clip started, effect or music; the development driver lists them.
  static inline std::function<void(std::string_view clip)> onPlay;

  // Creates the one instance and starts the music the stored index selects; later calls do nothing.
  static void CreatAudioManager();
  // The instance, or nullptr before CreatAudioManager.
  [[nodiscard]] static AudioManager* Instance();

  void PlayEffect(std::string_view audioName);
  // The second pool, for the few effects that must not cut off nor be cut off by the others.
  void PlayEffectSeparate(std::string_view audioName);

  void PlayMusic(std::string_view audioName);
  void StopMusic();

  [[nodiscard]] bool IsMusicOn() const;
  [[nodiscard]] bool IsSoundOn() const;
  void SetMusic(bool isOn);
  void SetSound(bool isOn);

  [[nodiscard]] int MusicIndex() const;
  void SetMusicIndex(int value);

  // Effects started on each pool in this process.
  [[nodiscard]] int EffectCount() const { return index; }
  [[nodiscard]] int SeparateCount() const { return indexSeparate; }

  AudioManager();  // runs the wake step; use CreatAudioManager

 private:
  void PlayOnPool(const std::array<int, kPoolSize>& voices, int& counter, std::string_view audioName);

  static std::unique_ptr<AudioManager> _instance;

  // Device voices of the two pools.
  std::array<int, kPoolSize> m_effect{};
  std::array<int, kPoolSize> m_effectSeparate{};
  int index = 0;
  int indexSeparate = 0;
};

}  // namespace fh::game
