// A score: the readable text form of one sound clip, and its parser.
//
// One statement a line; a word starting with '#' begins a comment. Times and lengths are in beats (a beat is a second
// unless `tempo` says otherwise).
//
//   kind effect|music               music loops; an effect plays once
//   tempo BPM
//   length BEATS                    music: the loop, required; an effect ends when its last sound has died away
//   reverb MIX SIZE [DAMP]          a soft room: wet level, size 0..1, damping of the highs 0..1
//   gain DB                         a trim against the loudness every clip of its kind is brought to
//   voice NAME WAVE key=value...    an instrument; WAVE is sine, tri, saw, square, fm, pluck or noise
//       a d s r       envelope: attack, decay, release in seconds, sustain level 0..1
//       vol pan       level 0..1, pan -1..1
//       filter cut res track env   lp|bp|hp; cutoff in Hz, or 0 to follow the pitch times `track`;
//                     resonance 0..1; octaves the cutoff opens with the envelope
//       ratio index idecay          fm: modulator ratio, modulation index, its decay in seconds
//       bright        pluck: brightness 0..1 (its ring is the `d` time)
//       detune        cents between a pair of oscillators (0: one oscillator)
//       vib rate      vibrato depth in semitones and rate in Hz
//       oct gate      octave shift; the part of a sequenced step that sounds
//   def NAME TOKENS...              a phrase, used in seq lines as $NAME
//   note AT VOICE PITCH[+PITCH...] LEN [VEL]
//   seq AT STEP VOICE TOKENS...     one token a step:
//       PITCH[+PITCH...][*STEPS][@VEL]   a note or chord, held STEPS steps, at velocity VEL (0..1)
//       .                                a rest
//   PITCH is C4, F#3, Bb5, 440hz, or FROM>TO for a sweep across the note.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dsp.hpp"

namespace fh::synth {

enum class Wave { Sine, Triangle, Saw, Square, Fm, Pluck, Noise };

struct Voice {
  std::string name;
  Wave wave = Wave::Sine;
  Adsr env;
  double volume = 0.5, pan = 0.0;
  FilterMode filter = FilterMode::Off;
  double cutoff = 0.0, resonance = 0.2, track = 1.0, cutEnv = 0.0;
  double ratio = 2.0, index = 1.0, indexDecay = 0.3;
  double bright = 0.5;
  double detune = 0.0;
  double vibDepth = 0.0, vibRate = 5.0;
  double octave = 0.0, gate = 1.0;
};

struct Note {
  double at = 0.0, length = 0.0;  // seconds
  std::size_t voice = 0;
  double from = 440.0, to = 440.0;  // Hz at the start and the end of the note
  double velocity = 1.0;
};

enum class Kind { Effect, Music };

struct Score {
  Kind kind = Kind::Effect;
  double tempo = 60.0;
  std::optional<double> length;  // seconds
  double reverbMix = 0.12, reverbSize = 0.5, reverbDamp = 0.4;
  double gainDb = 0.0;
  std::vector<Voice> voices;
  std::vector<Note> notes;
};

// A mistake in a score, with its file and line.
struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a score's text; `where` names it in errors ("flip_card.score").
[[nodiscard]] Score ParseScore(std::string_view text, std::string_view where);

// The frequency of a pitch such as "A4", "C#5", "Bb3" or "440hz"; nothing when it is not one.
[[nodiscard]] std::optional<double> ParsePitch(std::string_view text);

}  // namespace fh::synth
