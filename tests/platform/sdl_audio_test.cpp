/*
 * Puts the Audio that OpenAudio returns and a SilentAudio through the same steps, both fed by a
 * reader that serves wave files from memory and counts its calls. A second test names a driver
 * that does not exist and expects the silent kind back.
 */
#include "platform/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace fh::platform {
namespace {

// A short, valid mono wave file of silence.
std::string SilentWave(int frames) {
  // Wave fields are stored lowest byte first, whatever the machine's own order: 44100 is 0xAC44
  // and is written 44 AC 00 00.
  auto put32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto put16 = [](std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  };
  // One 16-bit mono frame takes two bytes, so 4410 frames, a tenth of a second, make 8820.
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
  std::string s = "RIFF";
  // This size counts all that follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
  // then the samples; 8820 bytes of them give 8856.
  put32(s, 36 + data);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, 1);
  put32(s, 44100);
  put32(s, 44100 * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, data);
  s.append(data, '\0');
  return s;
}

// Both the device (on the dummy driver the tests run with) and the silent stand-in keep the same book.
TEST(Audio, DeviceAndSilentStandInHoldMusicAndKnowTheirClips) {
  std::map<std::string, std::string, std::less<>> files = {{"sound/tune.wav", SilentWave(4410)},
                                                           {"sound/tap.wav", SilentWave(441)}};
  int reads = 0;
  // The reader refers to files and reads, so both are declared before the audio objects and
  // outlive them.
  ResourceReader read = [&](std::string_view relative) -> std::optional<std::string> {
    ++reads;
    auto it = files.find(relative);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
  std::unique_ptr<Audio> device = OpenAudio(read);
  SilentAudio silent(read);
  for (Audio* audio : {device.get(), static_cast<Audio*>(&silent)}) {
    // Both objects share the reader, so the count starts again for each.
    reads = 0;
    EXPECT_TRUE(audio->HasClip("tap"));
    EXPECT_FALSE(audio->HasClip("nothing"));
    EXPECT_TRUE(audio->HasClip("tap"));
    EXPECT_EQ(reads, 2);  // clips and misses are remembered
    audio->PlayEffect(3, "tap", 1.0f);
    audio->PlayEffect(3, "nothing", 1.0f);
    audio->PlayEffect(99, "tap", 1.0f);  // no such voice: ignored

    EXPECT_EQ(audio->MusicClip(), "");
    audio->PlayMusic("nothing", 0.5f);
    EXPECT_EQ(audio->MusicClip(), "");
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->PlayMusic("tune", 0.5f);
    EXPECT_EQ(audio->MusicClip(), "tune");
    // A missing clip must not displace the tune already held, and stopping ends the playing but
    // keeps the clip's name.
    audio->PlayMusic("nothing", 0.5f);
    EXPECT_EQ(audio->MusicClip(), "tune");
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
    EXPECT_EQ(audio->MusicClip(), "tune");
  }
}

TEST(Audio, NoDeviceFallsBackToSilence) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because the pointer from getenv may not survive the setenv below.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  std::unique_ptr<Audio> audio = OpenAudio([](std::string_view) { return std::optional<std::string>(); });
  // The environment belongs to the whole process, so the driver is put back, or removed if it was
  // not set before.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
}

}  // namespace
}  // namespace fh::platform
