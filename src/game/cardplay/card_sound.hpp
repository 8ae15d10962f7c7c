// Sound effects of the card play, by clip name, through the game's audio; a test may listen instead.
#pragma once
#include <functional>
#include <string_view>

namespace fh::game {

// When set, every clip the card play plays goes here instead of to the speakers.
std::function<void(std::string_view)>& CardSoundListener();
void PlayCardSound(std::string_view clip);

}  // namespace fh::game
