#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dsp.hpp"
#include "render.hpp"
#include "score.hpp"
#include "verify.hpp"

namespace fh::synth {
namespace {

TEST(Pitch, NamesAndHertz) {
  struct Case {
    const char* text;
    double hz;  // 0: not a pitch
  } cases[] = {{"A4", 440.0},   {"C4", 261.6256},   {"Bb3", 233.0819}, {"F#5", 739.9888},
               {"C0", 16.3516}, {"123.5hz", 123.5}, {"H4", 0},         {"C", 0},
               {"C4.5", 0},     {"-3hz", 0},        {"A#", 0}};
  for (const Case& c : cases) {
    auto hz = ParsePitch(c.text);
    if (c.hz == 0) {
      EXPECT_FALSE(hz) << c.text;
    } else {
      ASSERT_TRUE(hz) << c.text;
      EXPECT_NEAR(*hz, c.hz, 1e-3) << c.text;
    }
  }
}

TEST(Score, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"voice a sine\nnote 0 b C4 1", "x.score:2: unknown voice `b`"},
      {"voice a sine\nnote 0 a C4 one", "x.score:2: expected a number for length, got 'one'"},
      {"voice a sine\n\nnote 0 a Q4 1", "x.score:3: not a pitch: 'Q4'"},
      {"voice a wobble", "x.score:1: unknown wave `wobble`"},
      {"voice a sine foo=1", "x.score:1: unknown voice setting `foo`"},
      {"kind music\nvoice a sine\nnote 0 a C4 1", "x.score: a music score needs a `length`, the loop in beats"},
      {"voice a sine\nseq 0 1 a $nope", "x.score:2: unknown phrase `$nope`"},
      {"# nothing\n", "x.score: the score plays no note"},
      {"bounce 3", "x.score:1: unknown statement `bounce`"},
  };
  for (const Case& c : cases) {
    try {
      (void)ParseScore(c.text, "x.score");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScoreError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(Score, SequencesExpandToTimedNotes) {
  const Score s = ParseScore(
      "tempo 120   # a beat is half a second\n"
      "voice v tri gate=0.5\n"
      "def up C4 E4\n"
      "seq 1 0.5 v $up . G4+C5*2@0.5 A4>A5\n",
      "s");
  ASSERT_EQ(s.notes.size(), 5u);
  const double times[] = {0.5, 0.75, 1.25, 1.25, 1.75};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(s.notes[i].at, times[i]) << i;
  EXPECT_DOUBLE_EQ(s.notes[0].length, 0.125);  // half a step of a quarter second
  EXPECT_DOUBLE_EQ(s.notes[2].length, 0.25);
  EXPECT_DOUBLE_EQ(s.notes[3].velocity, 0.5);
  EXPECT_NEAR(s.notes[3].from, 523.2511, 1e-3);
  EXPECT_NEAR(s.notes[4].to, 880.0, 1e-9);
}

constexpr const char* kBell =
    "reverb 0.2 0.5\n"
    "voice bell fm ratio=3.5 index=2 idecay=0.2 a=0.002 d=0.4 s=0 r=0.2 vol=0.9\n"
    "voice hiss noise filter=hp cut=3000 a=0.01 d=0.1 s=0 r=0.05\n"
    "note 0 bell C6 0.3\nnote 0.1 hiss C4 0.1\nnote 0.15 bell G6 0.3\n";

TEST(Render, EffectsAreRepeatableAndPassTheirChecks) {
  const Score score = ParseScore(kBell, "bell");
  const Stereo a = Render(score), b = Render(score);
  ASSERT_GT(a.size(), 1000u);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  const ClipReport r = MeasureClip("bell", a);
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  EXPECT_NEAR(r.loudnessDb, kEffectLoudness, 0.3);
  EXPECT_LE(r.peakDb, kCeilingDb + 0.01);
}

TEST(Render, MusicLoopsWithoutASeamAndItsTailFoldsIntoTheHead) {
  // A long note that rings past the loop's end, into a big room: unfolded, this would jump at the seam.
  const Score score = ParseScore(
      "kind music\ntempo 60\nlength 46\nreverb 0.4 0.9\n"
      "voice pad saw detune=12 filter=lp cut=1200 a=0.5 d=1 s=0.8 r=2\n"
      "seq 0 4 pad C3+G3*4 F3+C4*4 G3+D4*4 C3+E3*4 A2+E3*4 F2+C3*4 G2+D3*4 C3+G3*4 F3+A3*4 G3+B3*4 C3+G3*6\n",
      "loop");
  const Stereo loop = Render(score);
  EXPECT_EQ(loop.size(), static_cast<std::size_t>(46 * kRate));
  const ClipReport r = MeasureClip("music_test", loop);
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  EXPECT_GT(std::fabs(loop.left[0]), 1e-3);  // the previous time round is still sounding at the start
}

// A clip with one fault at a time, each of which the check must name.
TEST(Verify, NamesEachFault) {
  const Stereo good = Render(ParseScore(kBell, "bell"));
  auto faultOf = [](const std::string& name, const Stereo& audio) {
    const ClipReport r = MeasureClip(name, audio);
    std::string all;
    for (const std::string& f : r.faults) all += (all.empty() ? "" : "; ") + f;
    return r.faults.empty() ? std::string("none") : all;
  };
  ASSERT_EQ(faultOf("bell", good), "none");

  Stereo clipped = good;
  clipped.left[good.size() / 3] = 1.0f;
  EXPECT_EQ(faultOf("bell", clipped), "peaks at 0.00 dBFS");

  Stereo quiet = good;
  for (float& s : quiet.left) s *= 0.25f;
  for (float& s : quiet.right) s *= 0.25f;
  EXPECT_NE(faultOf("bell", quiet).find("loudness"), std::string::npos);

  Stereo startClick = good;
  startClick.left[0] = 0.3f;
  EXPECT_EQ(faultOf("bell", startClick), "clicks at the start");
  Stereo endCut = good;  // stops on a step (a cut that also dropped the tail would read louder too)
  endCut.left.back() = 0.2f;
  EXPECT_EQ(faultOf("bell", endCut), "clicks at the end");

  Stereo shortMusic = good;  // named as music, too short, and no loop
  EXPECT_NE(faultOf("music_x", shortMusic).find("under 45 s"), std::string::npos);

  Stereo seam;
  seam.resize(50 * kRate);
  for (std::size_t i = 0; i < seam.size(); ++i) {
    const auto s = static_cast<float>(0.09 * std::sin(2.0 * kPi * 220.305 * static_cast<double>(i) / kRate));
    seam.left[i] = seam.right[i] = s;
  }
  EXPECT_NE(faultOf("music_x", seam).find("loop seam"), std::string::npos);

  Stereo tick = good;  // at a third of full scale within a millisecond: past the click window, still a tick
  tick.left[kRate / 1000] = 0.3f;
  EXPECT_NE(faultOf("bell", tick).find("within 2 ms"), std::string::npos);

  // A loop that bursts in at its start after a quiet end: no jump in the wave, but a hiccup in level.
  Stereo burst;
  burst.resize(50 * kRate);
  for (std::size_t i = 0; i < burst.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double level = 0.01 + 0.08 * std::max(0.0, 1.0 - t / 0.2);
    const auto s = static_cast<float>(level * std::sin(2.0 * kPi * 220.0 * t));
    burst.left[i] = burst.right[i] = s;
  }
  EXPECT_NE(faultOf("music_x", burst).find("changes level at the loop seam"), std::string::npos);
}

// A steady sine at half scale, by frequency: the weighting leaves the middle alone, lifts the highs by about 4 dB
// and drops the deep bass.
TEST(Loudness, WeightsLikeALoudnessMeter) {
  struct Case {
    double hz, db;
  } cases[] = {{1000, -8.6}, {100, -10.2}, {10000, -5.0}, {20, -22.35}};
  for (const Case& c : cases) {
    Stereo tone;
    tone.resize(2 * kRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
      tone.left[i] = tone.right[i] =
          static_cast<float>(0.5 * std::sin(2.0 * kPi * c.hz * static_cast<double>(i) / kRate));
    EXPECT_NEAR(IntegratedLoudness(tone), c.db, 0.2) << c.hz;
    EXPECT_NEAR(ShortTermLoudness(tone), IntegratedLoudness(tone), 0.2) << c.hz;
  }
}

TEST(Limiter, HoldsEveryPeakUnderTheCeiling) {
  Stereo loud;
  loud.resize(kRate);
  Noise noise(7);
  for (std::size_t i = 0; i < loud.size(); ++i) {
    const double burst = (i / 4410) % 2 ? 3.0 : 0.2;
    loud.left[i] = static_cast<float>(burst * noise.Next());
    loud.right[i] = static_cast<float>(burst * noise.Next());
  }
  for (bool cyclic : {false, true}) {
    Stereo a = loud;
    Limit(a, 0.5, 0.05, cyclic);
    EXPECT_LE(PeakDb(a), GainToDb(0.5) + 1e-4);
    EXPECT_GT(PeakDb(a), GainToDb(0.45));
  }
}

}  // namespace
}  // namespace fh::synth
