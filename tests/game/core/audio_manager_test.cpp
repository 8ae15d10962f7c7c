/*
 * Runs AudioManager against a device that records its calls and an in-memory preference store,
 * both installed in the engine context before each test. A test creates the manager, asks for
 * effects or music and compares the recorded calls, the stored switches and the music the device
 * holds. Relaunch drops the manager and clears the device but keeps the preferences, so what
 * carries over between launches can be seen. Switches, callback and singletons are process-wide
 * and are put back after each test.
 */
#include "game/core/audio_manager.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "platform/memory_preference_store.hpp"

namespace fh::game {
namespace {

// Records what the game asks of the device, and holds music the way a device does.
class RecordingAudio : public engine::Audio {
 public:
  // The clips the device knows; other names act as missing. std::less<> lets HasClip look up a
  // string_view without building a string.
  std::set<std::string, std::less<>> clips = {"music", "music_farm", "flip_card", "level_up", "star_xp"};
  std::vector<std::string> calls;
  std::string music;
  bool playing = false;
  float musicVolume = 0.0f;

  bool HasClip(std::string_view clip) override { return clips.count(clip) > 0; }
  void PlayEffect(int voice, std::string_view clip, float volume) override {
    // A volume other than exactly 1 adds " quiet", so an expected "effect 0 flip_card" also checks
    // full volume.
    calls.push_back("effect " + std::to_string(voice) + " " + std::string(clip) + (volume == 1.0f ? "" : " quiet"));
  }
  void StopVoice(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
  void PlayMusic(std::string_view clip, float volume) override {
    calls.push_back("music " + std::string(clip));
    // The piece already held skips the lookup and just plays again. A missing clip returns before
    // any state changes, so the earlier piece, its playing flag and its volume stay as they were;
    // only the call is recorded.
    if (music != clip) {
      if (!HasClip(clip)) return;
      music = std::string(clip);
    }
    playing = true;
    musicVolume = volume;
  }
  void StopMusic() override {
    // The clip name is kept, so MusicClip still answers after a stop.
    calls.push_back("stop music");
    playing = false;
  }
  std::string MusicClip() const override { return music; }
  bool IsMusicPlaying() const override { return playing; }
};

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context context;
    context.prefs = &prefs;
    context.audio = &audio;
    engine::InstallContext(context);
  }
  void TearDown() override {
    // Singletons are destroyed while the context is still installed, so the store and the device
    // are there for as long as the manager lives. onPlay is static and would otherwise carry one
    // test's lambda, with its references to locals, into the next.
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    AudioManager::onPlay = nullptr;
    engine::UninstallContext();
  }
  AudioManager& Create() {
    // Creation and access are separate steps: Instance returns a pointer, which is null until
    // CreatAudioManager has run.
    AudioManager::CreatAudioManager();
    return *AudioManager::Instance();
  }
  // A new launch on the same stored preferences.
  AudioManager& Relaunch() {
    // The old manager goes first, so references from an earlier Create or Relaunch must not be
    // used afterwards.
    SingletonRegistry::ResetAll();
    // Assigned in place, so the address held by the context stays valid while calls and music
    // start empty.
    audio = RecordingAudio{};
    return Create();
  }

  platform::MemoryPreferenceStore prefs;
  RecordingAudio audio;
};

TEST_F(AudioManagerTest, FirstLaunchPlaysTheFarmPieceLoopingAtHalfVolumeAndCreatesOnce) {
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  AudioManager& manager = Create();
  EXPECT_EQ(audio.music, "music_farm");
  EXPECT_TRUE(audio.playing);
  EXPECT_FLOAT_EQ(audio.musicVolume, 0.5f);
  EXPECT_TRUE(manager.IsMusicOn());
  EXPECT_TRUE(manager.IsSoundOn());

  AudioManager::CreatAudioManager();  // the game scene calls it again: nothing new, the music goes on
  EXPECT_EQ(AudioManager::Instance(), &manager);
  EXPECT_EQ(audio.calls, std::vector<std::string>{"music music_farm"});
}

TEST_F(AudioManagerTest, PoolsTakeVoicesInTurnAndNeverCutEachOther) {
  AudioManager& manager = Create();
  audio.calls.clear();
  // The first pool has voices 0 to 4, so the sixth effect wraps round to voice 0. The separate
  // pool begins at voice 5 and does not move the first pool's turn: the missing clip, seventh in
  // the first pool, gets voice 1.
  for (int i = 0; i < 6; ++i) manager.PlayEffect("flip_card");
  manager.PlayEffectSeparate("level_up");
  manager.PlayEffectSeparate("star_xp");
  manager.PlayEffect("no_such_clip");  // still takes its turn
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"effect 0 flip_card", "effect 1 flip_card", "effect 2 flip_card",
                                                   "effect 3 flip_card", "effect 4 flip_card", "effect 0 flip_card",
                                                   "effect 5 level_up", "effect 6 star_xp", "effect 1 no_such_clip"}));
  EXPECT_EQ(manager.EffectCount(), 7);
  EXPECT_EQ(manager.SeparateCount(), 2);
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndLeavesCountersAndMusicAlone) {
  AudioManager& manager = Create();
  manager.SetSound(false);
  EXPECT_EQ(prefs.GetInt("sound", -1), 0);
  EXPECT_FALSE(manager.IsSoundOn());
  // Drops the music start recorded at creation, so that only effects can fill the list.
  audio.calls.clear();
  manager.PlayEffect("flip_card");
  manager.PlayEffectSeparate("level_up");
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_EQ(manager.EffectCount(), 0);
  EXPECT_EQ(manager.SeparateCount(), 0);
  EXPECT_TRUE(audio.playing);

  manager.SetSound(true);
  EXPECT_EQ(prefs.GetInt("sound", -1), 1);
  // The effect refused while sound was off used up no turn, so this one gets voice 0.
  manager.PlayEffect("flip_card");
  EXPECT_EQ(audio.calls, std::vector<std::string>{"effect 0 flip_card"});
}

TEST_F(AudioManagerTest, SwitchingMusicStoresItAndAlternatesThePieces) {
  Create().SetMusic(false);
  EXPECT_EQ(prefs.GetInt("music", -1), 0);
  EXPECT_FALSE(audio.playing);
  EXPECT_EQ(prefs.GetInt("music_index", -1), -1);  // switching off leaves the index unwritten

  AudioManager& manager = Relaunch();
  EXPECT_TRUE(audio.calls.empty());  // music off: nothing starts at launch
  // Each switch-on adds one to the index and stores it: from unwritten to 1, which plays "music",
  // then to 2, which plays "music_farm".
  manager.SetMusic(true);
  EXPECT_EQ(prefs.GetInt("music", -1), 1);
  EXPECT_EQ(manager.MusicIndex(), 1);
  EXPECT_EQ(audio.music, "music");
  EXPECT_TRUE(audio.playing);

  manager.SetMusic(false);
  manager.SetMusic(true);
  EXPECT_EQ(manager.MusicIndex(), 2);
  EXPECT_EQ(audio.music, "music_farm");

  Relaunch();  // the stored index picks the piece at the next launch
  EXPECT_EQ(audio.music, "music_farm");
  // An index beyond the first two still picks a piece: 7 gives "music", as 1 did.
  prefs.SetInt("music_index", 7);
  Relaunch();
  EXPECT_EQ(audio.music, "music");
}

TEST_F(AudioManagerTest, TestSwitchSilencesMusicButSwitchingStillStores) {
  GameSwitches::isTestMode = true;
  AudioManager& manager = Create();
  EXPECT_TRUE(audio.calls.empty());
  manager.SetMusic(false);
  manager.SetMusic(true);
  EXPECT_EQ(prefs.GetInt("music", -1), 1);
  EXPECT_EQ(manager.MusicIndex(), 1);
  // The one device call comes from switching off; switching on stores the switch and moves the
  // index but starts nothing in test mode.
  EXPECT_EQ(audio.calls, std::vector<std::string>{"stop music"});
  EXPECT_FALSE(audio.playing);
}

TEST_F(AudioManagerTest, TellsOfEveryClipStarted) {
  std::vector<std::string> heard;
  // Set before Create, so that the piece started at launch is heard too.
  AudioManager::onPlay = [&](std::string_view clip) { heard.emplace_back(clip); };
  AudioManager& manager = Create();
  manager.PlayEffect("flip_card");
  manager.PlayMusic("music_farm");  // already playing: nothing new is heard
  manager.PlayMusic("no_such_piece");
  manager.PlayEffectSeparate("star_xp");
  manager.SetSound(false);
  manager.PlayEffect("flip_card");
  EXPECT_EQ(heard, (std::vector<std::string>{"music_farm", "flip_card", "star_xp"}));
}

TEST_F(AudioManagerTest, MissingMusicClipKeepsTheHeldPieceAndItsState) {
  AudioManager& manager = Create();
  manager.PlayMusic("no_such_piece");
  EXPECT_EQ(audio.music, "music_farm");
  EXPECT_TRUE(audio.playing);
  // Stopped first, to show that a missing piece does not start the held one again.
  manager.StopMusic();
  manager.PlayMusic("no_such_piece");
  EXPECT_FALSE(audio.playing);
  EXPECT_TRUE(manager.IsMusicOn());  // stopping never touches the switch
}

}  // namespace
}  // namespace fh::game
