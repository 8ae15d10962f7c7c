/*
 * Reads a text score line by line into a Score, turning beats into seconds as it goes. Each line
 * loses its comment, is split into words and is dispatched on the first of them; single notes and
 * sequences both end in AddNote, which checks them and resolves their pitches. Statements act in
 * order, so a voice must stand above the notes that use it, and a phrase above its sequence. The
 * first error throws a ScoreError that names the place, so a caller gets a complete score or none.
 */
#include "score.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace fh::synth {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be the number: "12x" stops before the end and is refused. from_chars also
// reads "inf" and "nan", hence the finite check, and it ignores the locale, so the decimal sign is
// always a point.
std::optional<double> Number(std::string_view text) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Good for one Run, which moves the score out. The text behind `where` must outlive the parser,
// which keeps only a view of it.
class Parser {
 public:
  explicit Parser(std::string_view where) : where_(where) {}

  Score Run(std::string_view text) {
    std::size_t start = 0;
    // With <= a last line without a newline is still read: its end is set to text.size(), and
    // start then steps one past that and ends the loop.
    while (start <= text.size()) {
      ++line_;
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view raw = text.substr(start, end - start);
      // A comment starts with a word that begins with '#' (F#4 is a pitch).
      for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
          raw = raw.substr(0, i);
          break;
        }
      if (auto words = Words(raw); !words.empty()) Statement(words);
      start = end + 1;
    }
    line_ = 0;
    if (score_.kind == Kind::Music && !score_.length) Fail("a music score needs a `length`, the loop in beats");
    if (score_.notes.empty()) Fail("the score plays no note");
    return std::move(score_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ScoreError(std::string(where_) + (line_ ? ":" + std::to_string(line_) : "") + ": " + what);
  }
  double Num(const std::string& word, const char* what) const {
    auto v = Number(word);
    if (!v) Fail(std::string("expected a number for ") + what + ", got '" + word + "'");
    return *v;
  }
  void Arity(const std::vector<std::string>& w, std::size_t least, std::size_t most) const {
    if (w.size() < least || w.size() > most) Fail("wrong number of words for `" + w[0] + "`");
  }
  double Beats(double beats) const { return beats * 60.0 / score_.tempo; }

  void Statement(const std::vector<std::string>& w) {
    const std::string& op = w[0];
    if (op == "kind") {
      Arity(w, 2, 2);
      if (w[1] == "effect")
        score_.kind = Kind::Effect;
      else if (w[1] == "music")
        score_.kind = Kind::Music;
      else
        Fail("kind is effect or music");
    } else if (op == "tempo") {
      Arity(w, 2, 2);
      // Stored notes are already in seconds, so a later tempo would leave them at the old speed.
      if (!score_.notes.empty()) Fail("`tempo` comes before the notes");
      score_.tempo = Num(w[1], "tempo");
      if (score_.tempo <= 0) Fail("tempo must be positive");
    } else if (op == "length") {
      Arity(w, 2, 2);
      // Converted at the tempo in force here; a `tempo` further down does not rescale it.
      score_.length = Beats(Num(w[1], "length"));
      if (*score_.length <= 0) Fail("length must be positive");
    } else if (op == "reverb") {
      Arity(w, 3, 4);
      score_.reverbMix = Num(w[1], "reverb mix");
      score_.reverbSize = Num(w[2], "reverb size");
      if (w.size() == 4) score_.reverbDamp = Num(w[3], "reverb damping");
    } else if (op == "gain") {
      Arity(w, 2, 2);
      score_.gainDb = Num(w[1], "gain");
    } else if (op == "voice") {
      VoiceLine(w);
    } else if (op == "def") {
      Arity(w, 3, 1000);
      // A repeated name replaces the earlier phrase. The words are stored unexpanded, so a phrase
      // may name another that is defined later, as long as both stand before the `seq` that plays
      // them.
      defs_[w[1]] = std::vector<std::string>(w.begin() + 2, w.end());
    } else if (op == "note") {
      // The length here is taken as written; the voice's gate applies to `seq` alone.
      Arity(w, 5, 6);
      const std::size_t v = VoiceIndex(w[2]);
      const double vel = w.size() == 6 ? Num(w[5], "velocity") : 1.0;
      AddChord(Beats(Num(w[1], "time")), Beats(Num(w[4], "length")), v, w[3], vel);
    } else if (op == "seq") {
      Arity(w, 5, 100000);
      Seq(w);
    } else {
      Fail("unknown statement `" + op + "`");
    }
  }

  void VoiceLine(const std::vector<std::string>& w) {
    Arity(w, 3, 100);
    for (const Voice& v : score_.voices)
      if (v.name == w[1]) Fail("voice `" + w[1] + "` is defined twice");
    Voice v;
    v.name = w[1];
    static const std::map<std::string, Wave, std::less<>> kWaves = {
        {"sine", Wave::Sine}, {"tri", Wave::Triangle}, {"saw", Wave::Saw},    {"square", Wave::Square},
        {"fm", Wave::Fm},     {"pluck", Wave::Pluck},  {"noise", Wave::Noise}};
    auto wave = kWaves.find(w[2]);
    if (wave == kWaves.end()) Fail("unknown wave `" + w[2] + "`");
    v.wave = wave->second;
    // Wave-specific defaults go in before the settings are read, so that key=value words can
    // override them.
    if (v.wave == Wave::Noise) v.filter = FilterMode::Band;
    if (v.wave == Wave::Pluck) v.env = Adsr{0.002, 1.5, 1.0, 0.08};
    for (std::size_t i = 3; i < w.size(); ++i) {
      const auto eq = w[i].find('=');
      if (eq == std::string::npos) Fail("expected key=value, got '" + w[i] + "'");
      const std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
      if (key == "filter") {
        static const std::map<std::string, FilterMode, std::less<>> kModes = {
            {"off", FilterMode::Off}, {"lp", FilterMode::Low}, {"bp", FilterMode::Band}, {"hp", FilterMode::High}};
        auto m = kModes.find(value);
        if (m == kModes.end()) Fail("filter is off, lp, bp or hp");
        v.filter = m->second;
        continue;
      }
      // Maps each key to the field of this local voice that it sets. The pointers lead into v, so
      // the table cannot be static like the two above.
      const std::map<std::string, double*, std::less<>> fields = {
          {"a", &v.env.attack},      {"d", &v.env.decay},   {"s", &v.env.sustain}, {"r", &v.env.release},
          {"vol", &v.volume},        {"pan", &v.pan},       {"cut", &v.cutoff},    {"res", &v.resonance},
          {"track", &v.track},       {"env", &v.cutEnv},    {"ratio", &v.ratio},   {"index", &v.index},
          {"idecay", &v.indexDecay}, {"bright", &v.bright}, {"detune", &v.detune}, {"vib", &v.vibDepth},
          {"rate", &v.vibRate},      {"oct", &v.octave},    {"gate", &v.gate}};
      auto f = fields.find(key);
      if (f == fields.end()) Fail("unknown voice setting `" + key + "`");
      *f->second = Num(value, key.c_str());
    }
    // Attacks and releases shorter than a couple of milliseconds click.
    v.env.attack = std::max(v.env.attack, 0.002);
    v.env.release = std::max(v.env.release, 0.005);
    if (v.resonance < 0 || v.resonance > 1) Fail("res is 0..1");
    if (v.pan < -1 || v.pan > 1) Fail("pan is -1..1");
    // Voices are only ever appended, so the indices kept in notes stay valid.
    score_.voices.push_back(std::move(v));
  }

  std::size_t VoiceIndex(const std::string& name) const {
    for (std::size_t i = 0; i < score_.voices.size(); ++i)
      if (score_.voices[i].name == name) return i;
    Fail("unknown voice `" + name + "`");
  }

  void AddNote(double at, double length, std::size_t voice, std::string_view pitch, double velocity) {
    // The renderer divides by the note's length, so zero must not get through.
    if (length <= 0) Fail("a note needs a positive length");
    if (at < 0) Fail("a note cannot start before 0");
    if (velocity < 0 || velocity > 1) Fail("velocity is 0..1");
    Note n;
    n.at = at;
    n.length = length;
    n.voice = voice;
    n.velocity = velocity;
    // "C4>G4" glides from the first pitch to the second. Without an arrow substr takes the whole
    // text and both ends are equal, which gives a steady note.
    const auto arrow = pitch.find('>');
    auto from = ParsePitch(pitch.substr(0, arrow));
    auto to = arrow == std::string_view::npos ? from : ParsePitch(pitch.substr(arrow + 1));
    if (!from || !to) Fail("not a pitch: '" + std::string(pitch) + "'");
    const double shift = std::pow(2.0, score_.voices[voice].octave);
    n.from = *from * shift;
    n.to = *to * shift;
    score_.notes.push_back(n);
  }

  // Pitches joined by '+' sound together.
  void AddChord(double at, double length, std::size_t voice, std::string_view chord, double velocity) {
    while (!chord.empty()) {
      const auto plus = chord.find('+');
      AddNote(at, length, voice, chord.substr(0, plus), velocity);
      chord = plus == std::string_view::npos ? std::string_view{} : chord.substr(plus + 1);
    }
  }

  // Keeps its clock in beats and converts at each note. With time 0 and step 0.5, "C4 . E4*2 G4"
  // starts C4 at 0, rests at 0.5, starts E4 at 1 and G4 at 2. The gate changes how long a note is
  // held, not when the next one starts.
  void Seq(const std::vector<std::string>& w) {
    double at = Num(w[1], "time");
    const double step = Num(w[2], "step");
    if (step <= 0) Fail("step must be positive");
    const std::size_t voice = VoiceIndex(w[3]);
    std::vector<std::string> tokens;
    for (std::size_t i = 4; i < w.size(); ++i) Expand(w[i], tokens, 0);
    for (const std::string& token : tokens) {
      if (token == ".") {
        at += step;
        continue;
      }
      std::string_view t = token;
      double velocity = 1.0, steps = 1.0;
      if (auto a = t.find('@'); a != std::string_view::npos) {
        velocity = Num(std::string(t.substr(a + 1)), "velocity");
        t = t.substr(0, a);
      }
      if (auto s = t.find('*'); s != std::string_view::npos) {
        steps = Num(std::string(t.substr(s + 1)), "steps");
        t = t.substr(0, s);
      }
      AddChord(Beats(at), Beats(steps * step * score_.voices[voice].gate), voice, t, velocity);
      at += steps * step;
    }
  }

  // Replaces a $name by its phrase, depth first, so the tokens come out in playing order. The
  // depth limit also stops a phrase that contains itself, which would otherwise recurse without
  // end.
  void Expand(const std::string& token, std::vector<std::string>& out, int depth) const {
    if (token.empty() || token[0] != '$') {
      out.push_back(token);
      return;
    }
    if (depth > 8) Fail("phrases nest too deeply");
    auto d = defs_.find(token.substr(1));
    if (d == defs_.end()) Fail("unknown phrase `" + token + "`");
    for (const std::string& t : d->second) Expand(t, out, depth + 1);
  }

  std::string_view where_;
  int line_ = 0;
  Score score_;
  std::map<std::string, std::vector<std::string>, std::less<>> defs_;
};

}  // namespace

// Accepts a frequency such as "440hz", or a capital letter, an optional # or b, and a whole octave
// from 0 to 9. Anything else gives nullopt, and the caller reports it.
std::optional<double> ParsePitch(std::string_view text) {
  if (text.size() > 2 && text.substr(text.size() - 2) == "hz") {
    auto hz = Number(text.substr(0, text.size() - 2));
    if (!hz || *hz <= 0) return std::nullopt;
    return hz;
  }
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  int semitone = kSemitone[text[0] - 'A'];
  std::size_t i = 1;
  if (text[i] == '#')
    semitone += 1, ++i;
  else if (text[i] == 'b')
    semitone -= 1, ++i;
  auto octave = Number(text.substr(i));
  if (!octave || *octave != std::floor(*octave) || *octave < 0 || *octave > 9) return std::nullopt;
  // Note numbers put C4 at 60 and A4 at 69, which is 440 Hz. "Bb3" is 12 * 4 + 10 = 58, about 233
  // Hz; "Cb4" has semitone -1 and lands on 59, the same as B3.
  const double midi = 12.0 * (*octave + 1.0) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

Score ParseScore(std::string_view text, std::string_view where) { return Parser(where).Run(text); }

}  // namespace fh::synth
