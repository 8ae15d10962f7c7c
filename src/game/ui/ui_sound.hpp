// The shell's sound effects, by clip name; silent while the audio manager does not exist (tests, tools).
#pragma once
#include <string_view>

#include "game/core/audio_manager.hpp"

namespace fh::game {

inline void PlayUiEffect(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(clip);
}

}  // namespace fh::game
