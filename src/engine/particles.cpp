/*
 * Turns an XML preset into a ParticleSpec and runs emitters that spawn, move and draw particles by
 * it. Parse refuses a duration or lifetime the frame code could not divide by or loop on. SetSpec
 * puts a spec into an emitter and keeps spec_ from being null. Each frame Update ages and moves
 * the particles out, drops the dead, then advances the emission cycle, whose bursts and rate both
 * end in Spawn; Draw only reads the result.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/draw_list.hpp"
#include "engine/sprite.hpp"
#include "platform/random.hpp"

namespace fh::engine {
namespace {

constexpr float kPi = 3.14159265358979f;

platform::Random& Rng() {
  if (HasContext() && Ctx().random) return *Ctx().random;
  static platform::Random fallback(1);  // only without a context (tools); games and tests install one
  return fallback;
}

float Pick(const Range& r) { return Rng().Range(r.min, r.max); }

Colour Mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The length test comes first, so text[0] exists. Eight digits just fill the 32 bits of v:
// "#ff800080" splits into 0xff8000 for the colour and 0x80 for alpha, 128 / 255 or about 0.5.
std::optional<Colour> ParseColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  std::uint32_t v = 0;
  for (char c : text.substr(1)) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  if (text.size() == 7) return Colour::Hex(v);
  return Colour::Hex(v >> 8, static_cast<float>(v & 0xff) / 255.0f);
}

// "a b": two numbers; a single number stands for both.
std::optional<std::pair<float, float>> ParsePair(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) {
    const auto v = ParseNumber(text);
    if (!v) return std::nullopt;
    return std::pair(*v, *v);
  }
  const auto a = ParseNumber(text.substr(0, space));
  const auto b = ParseNumber(text.substr(space + 1));
  if (!a || !b) return std::nullopt;
  return std::pair(*a, *b);
}

// Reads attributes into fields that already hold their defaults. A missing attribute counts as
// success and leaves the field alone; a malformed one writes the error and returns false, so in a
// chain of || the first failure stops the reading and its message is kept.
struct Reader {
  const XmlSource& src;
  const pugi::xml_node& el;
  std::string* error;

  bool Number(const char* attribute, float& out) const {
    const auto attr = el.attribute(attribute);
    if (!attr) return true;
    const auto v = ParseNumber(attr.value());
    if (!v) return Fail(attribute, attr.value(), "a number");
    out = *v;
    return true;
  }
  bool Pair(const char* attribute, float& a, float& b) const {
    const auto attr = el.attribute(attribute);
    if (!attr) return true;
    const auto v = ParsePair(attr.value());
    if (!v) return Fail(attribute, attr.value(), "one or two numbers");
    a = v->first;
    b = v->second;
    return true;
  }
  bool RangeOf(const char* attribute, Range& r) const { return Pair(attribute, r.min, r.max); }
  bool VecOf(const char* attribute, Vec2& v) const { return Pair(attribute, v.x, v.y); }
  bool ColourOf(const char* attribute, Colour& c) const {
    const auto attr = el.attribute(attribute);
    if (!attr) return true;
    const auto v = ParseColour(attr.value());
    if (!v) return Fail(attribute, attr.value(), "#rrggbb or #rrggbbaa");
    c = *v;
    return true;
  }
  bool Fail(const char* attribute, const char* value, const char* wanted) const {
    *error = src.At(el, fmt::format("{}=\"{}\" is not {}", attribute, value, wanted));
    return false;
  }
};

}  // namespace

std::shared_ptr<const ParticleSpec> ParticleSpec::Parse(const std::string& name, std::string text, std::string* error) {
  const XmlSource src(name, std::move(text));
  if (!src.Ok()) {
    *error = src.Error();
    return nullptr;
  }
  const pugi::xml_node root = src.Root();
  if (std::string_view(root.name()) != "particles") {
    *error = src.At(root, fmt::format("the root is <{}>, not <particles>", root.name()));
    return nullptr;
  }
  auto spec = std::make_shared<ParticleSpec>();
  spec->name = root.attribute("name").value();
  spec->art = root.attribute("art").value();
  if (spec->art.empty()) {
    *error = src.At(root, "particles need art");
    return nullptr;
  }
  if (!ArtLibrary::Current().Exists(spec->art)) {
    *error = src.At(root, fmt::format("unknown sprite \"{}\"", spec->art));
    return nullptr;
  }
  const Reader r{src, root, error};
  float maxParticles = static_cast<float>(spec->maxParticles);
  if (!r.VecOf("size", spec->size) || !r.Number("max", maxParticles) || !r.Number("duration", spec->duration) ||
      !r.Number("rate", spec->rate) || !r.RangeOf("lifetime", spec->lifetime) || !r.RangeOf("speed", spec->speed) ||
      !r.RangeOf("angle", spec->angle) || !r.RangeOf("rotation", spec->rotation) || !r.RangeOf("spin", spec->spin) ||
      !r.RangeOf("scale", spec->scale) || !r.VecOf("area", spec->area) || !r.VecOf("gravity", spec->gravity) ||
      !r.Number("drag", spec->drag) || !r.VecOf("sway", spec->sway) || !r.ColourOf("colour", spec->colour))
    return nullptr;
  // Must come after colour is read and before colourEnd is: a preset that names only colour then
  // keeps it for the whole life.
  spec->colourEnd = spec->colour;
  if (!r.ColourOf("colourEnd", spec->colourEnd)) return nullptr;
  spec->maxParticles = static_cast<int>(maxParticles);
  spec->loop = std::string_view(root.attribute("loop").value()) == "true";
  spec->alignToVelocity = std::string_view(root.attribute("align").value()) == "velocity";
  spec->playOnStart = std::string_view(root.attribute("playOnStart").value()) != "false";
  // Update relies on a positive duration: a looping cycle of length 0 would use up no time and its
  // while loop would never end. Draw divides by a particle's life, which is picked from this
  // range, so the lower end must be above 0 too.
  if (spec->duration <= 0.0f || spec->lifetime.min <= 0.0f || spec->lifetime.max < spec->lifetime.min) {
    *error = src.At(root, "duration and lifetime must be above 0, lifetime as \"min max\"");
    return nullptr;
  }
  for (const pugi::xml_node& el : root.children()) {
    if (el.type() != pugi::node_element) continue;
    const std::string_view kind = el.name();
    if (kind == "burst") {
      const auto time = ParseNumber(el.attribute("time").as_string("0"));
      const auto count = ParseNumber(el.attribute("count").value());
      if (!time || !count || *time < 0.0f || *count < 1.0f) {
        *error = src.At(el, "a burst needs a time of 0 or more and a count of 1 or more");
        return nullptr;
      }
      spec->bursts.push_back({*time, static_cast<int>(*count)});
    } else if (kind == "scale" || kind == "alpha") {
      auto curve = ReadCurve(src, el, error);
      if (!curve) return nullptr;
      (kind == "scale" ? spec->scaleOverLife : spec->alphaOverLife) = std::move(*curve);
    } else {
      *error = src.At(el, fmt::format("unknown element <{}>", kind));
      return nullptr;
    }
  }
  // Bursts due in one frame are raised in list order, which decides who gets the last free places
  // and the next random numbers; the stable sort keeps equal times in file order.
  std::stable_sort(spec->bursts.begin(), spec->bursts.end(),
                   [](const Burst& a, const Burst& b) { return a.time < b.time; });
  return spec;
}

std::shared_ptr<const ParticleSpec> ParticleSpec::Load(std::string_view preset, std::string* error) {
  const std::string resource = preset.ends_with(".xml") ? std::string(preset) : fmt::format("particles/{}.xml", preset);
  auto text = ReadResource(resource, error);
  if (!text) return nullptr;
  return Parse(resource, std::move(*text), error);
}

// --- the emitter ---

ParticleEmitter::ParticleEmitter(std::string name) : ParticleEmitter(nullptr, std::move(name)) {}

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleSpec> spec, std::string name) : Node(std::move(name)) {
  SetSpec(std::move(spec));
}

bool ParticleEmitter::Load(std::string_view preset) {
  std::string error;
  auto spec = ParticleSpec::Load(preset, &error);
  if (!spec) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  SetSpec(std::move(spec));
  return true;
}

// A null spec is replaced by an empty one, so the other methods dereference spec_ without a test.
// Particles out are cleared, since Update and Draw would otherwise treat them by the new spec. In
// the constructor hasStarted_ is still false, so playing waits for Start.
void ParticleEmitter::SetSpec(std::shared_ptr<const ParticleSpec> spec) {
  if (!spec) {
    auto none = std::make_shared<ParticleSpec>();
    none->playOnStart = false;
    spec = std::move(none);
  }
  spec_ = std::move(spec);
  if (Name().empty()) SetName(spec_->name);
  particles_.clear();
  emitting_ = false;
  // Taken after the emitter's first frame: it starts now, as it would have then.
  if (hasStarted_ && spec_->playOnStart) Play();
}

void ParticleEmitter::Start() {
  hasStarted_ = true;
  if (spec_->playOnStart && !emitting_) Play();
}

void ParticleEmitter::Play() {
  emitting_ = true;
  started_ = false;
  cycleTime_ = 0.0f;
  owed_ = 0.0f;
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  const ParticleSpec& s = *spec_;
  // At the limit a spawn is dropped, not put off, and draws no random numbers, so changing the
  // limit also changes later particles under the same seed.
  if (static_cast<int>(particles_.size()) >= s.maxParticles) return;
  // Drawn in a fixed order, so that a seed gives the same particles.
  Particle p{};
  // A braced list is evaluated from left to right, so x is drawn before y; function arguments
  // would not promise that.
  p.position = {Rng().Range(-s.area.x / 2, s.area.x / 2), Rng().Range(-s.area.y / 2, s.area.y / 2)};
  const float speed = Pick(s.speed);
  const float angle = Pick(s.angle) * kPi / 180.0f;
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.rotation = Pick(s.rotation);
  p.spin = Pick(s.spin);
  p.scale = Pick(s.scale);
  p.life = Pick(s.lifetime);
  p.phase = Rng().Range(0.0f, 2.0f * kPi);
  particles_.push_back(p);
}

void ParticleEmitter::Update(float dt) {
  const ParticleSpec& s = *spec_;
  // Age and move what is out first, so that a particle born this frame starts at its spawn point.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + s.gravity * dt;
    // Held at 0 so that a long frame stops a particle instead of throwing it back: drag 4 with dt
    // 0.5 would give a factor of -1.
    p.velocity = p.velocity * std::max(0.0f, 1.0f - s.drag * dt);
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  float remaining = dt;
  // Each pass covers the part of the frame that falls in one cycle. With a duration of 1,
  // cycleTime_ at 0.9 and dt 0.25, the first pass runs from 0.9 to 1 and, when looping, a second
  // from 0 to about 0.15.
  while (emitting_) {
    const float from = cycleTime_;
    const float to = std::min(cycleTime_ + remaining, s.duration);
    // The window leaves out its start except on a cycle's first pass, so a burst on the edge
    // between two frames fires once: with steps of 0.25, one at 0.5 belongs to the window ending
    // there, not to the next. Times past the duration are not reached.
    for (const ParticleSpec::Burst& b : s.bursts)
      if ((started_ ? b.time > from : b.time >= from) && b.time <= to) Emit(b.count);
    started_ = true;
    // At rate 30 and 60 frames per second half a particle is owed each frame, so one comes out
    // every second frame.
    owed_ += s.rate * (to - from);
    const int n = static_cast<int>(owed_);
    owed_ -= static_cast<float>(n);
    Emit(n);
    remaining -= to - from;
    cycleTime_ = to;
    if (cycleTime_ < s.duration) break;
    if (!s.loop) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0.0f;
    started_ = false;
    if (remaining <= 0.0f) break;
  }
}

void ParticleEmitter::Draw(DrawList& list) const {
  const ParticleSpec& s = *spec_;
  if (particles_.empty() || s.art.empty()) return;
  // One raster for all: the largest a particle gets on screen.
  float largest = s.scale.max;
  if (!s.scaleOverLife.empty()) {
    float curveMax = 0.0f;
    for (const Key& k : s.scaleOverLife.keys) curveMax = std::max(curveMax, k.value);
    largest *= curveMax;
  }
  const float ppu = list.PixelScale();
  const int w = Sprite::RoundUpPixels(s.size.x * largest * ppu);
  const int h = Sprite::RoundUpPixels(s.size.y * largest * ppu);
  const Texture* texture = RasteriseArt(list, s.art, std::max(w, 1), std::max(h, 1));
  if (!texture) return;
  const Vec2 half = s.size * 0.5f;
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    const float scale = p.scale * (s.scaleOverLife.empty() ? 1.0f : s.scaleOverLife.Evaluate(t));
    const float alpha = s.alphaOverLife.empty() ? 1.0f : s.alphaOverLife.Evaluate(t);
    if (scale <= 0.0f || alpha <= 0.0f) continue;
    Colour c = Mix(s.colour, s.colourEnd, t);
    c.a *= alpha;
    // A particle falling straight down has a direction of -90 degrees, and the added 90 leaves its
    // picture unturned; other directions turn it from there.
    const float turn = s.alignToVelocity ? std::atan2(p.velocity.y, p.velocity.x) * 180.0f / kPi + 90.0f : p.rotation;
    // Sway is added only for drawing and does not feed back into position. A sway of 10 and 0.5
    // swings 10 units to each side, once every 2 seconds.
    const Vec2 at = p.position + Vec2{s.sway.x * std::sin(p.phase + 2.0f * kPi * s.sway.y * p.age), 0.0f};
    const Affine m = Affine::Compose(at, turn, {scale, scale});
    const Vec2 corners[4] = {m.Apply({-half.x, -half.y}), m.Apply({half.x, -half.y}), m.Apply({half.x, half.y}),
                             m.Apply({-half.x, half.y})};
    // The corners start at the bottom left with y up, while v grows downwards in the picture, so
    // the bottom corners take v = 1.
    static constexpr Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.Polygon(corners, texture, kUv, c);
  }
}

}  // namespace fh::engine
