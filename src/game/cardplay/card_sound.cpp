/*
 * Hands a clip to the listener if one is set, otherwise to the audio manager, and drops it when
 * neither exists.
 */
#include "game/cardplay/card_sound.hpp"

#include "game/core/audio_manager.hpp"

namespace fh::game {

std::function<void(std::string_view)>& CardSoundListener() {
  static std::function<void(std::string_view)> listener;
  return listener;
}

void PlayCardSound(std::string_view clip) {
  if (CardSoundListener()) {
    CardSoundListener()(clip);
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

}  // namespace fh::game
