// What the game hears through: the platform's audio device (platform/audio.hpp), reading its clips from the
// game's asset folders.
#pragma once
#include <memory>
#include <string_view>
#include <utility>

#include "engine/assets.hpp"
#include "platform/audio.hpp"
#include "platform/sdl_audio.hpp"

namespace fh::engine {

using Audio = platform::Audio;

// Reads clips through a copy of the asset folders, so the device may outlive the Assets it was given.
inline platform::ResourceReader ReaderOf(Assets assets) {
  return [assets = std::move(assets)](std::string_view relative) { return assets.Read(relative); };
}

// The audio device over the game's assets, or the silent stand-in when none opens.
inline std::unique_ptr<Audio> OpenAudio(const Assets& assets) { return platform::OpenAudio(ReaderOf(assets)); }

}  // namespace fh::engine
