// Sprite particles: an emitter node that throws small pictures out in bursts or a steady stream, each with a
// lifetime, a speed and direction drawn from ranges, gravity and drag, and scale, alpha and colour over its
// life. Presets are data (particles/NAME.xml, see docs/animation.md). Randomness comes from the context's
// random source, so a run with a seed repeats exactly.
//
//   auto& stars = node.AddChild<ParticleEmitter>("Stars");
//   stars.Load("star_burst");  // plays from its first frame unless the preset says playOnStart="false"

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframes.hpp"
#include "engine/node.hpp"

namespace fh::engine {

struct Range {
  float min = 0.0f;
  float max = 0.0f;
};

struct ParticleSpec {
  std::string name;
  std::string art;          // the picture of one particle
  Vec2 size{16.0f, 16.0f};  // its design size at scale 1
  int maxParticles = 100;   // alive at once; further spawns are dropped
  float duration = 1.0f;    // seconds of one emission cycle
  bool loop = false;        // cycles repeat until Stop
  float rate = 0.0f;        // particles per second during a cycle
  struct Burst {
    float time;
    int count;
  };
  std::vector<Burst> bursts;  // at times within the cycle
  bool playOnStart = true;

  Range lifetime{1.0f, 1.0f};
  Range speed{100.0f, 100.0f};   // design units per second
  Range angle{0.0f, 360.0f};     // direction of travel, degrees counter-clockwise from +x
  Range rotation{0.0f, 0.0f};    // starting turn, degrees
  Range spin{0.0f, 0.0f};        // degrees per second
  Range scale{1.0f, 1.0f};       // starting scale, multiplied by the curve over life
  Vec2 area;                     // spawn box, centred on the emitter; zero spawns at the centre
  Vec2 gravity;                  // design units per second squared
  float drag = 0.0f;             // share of speed lost per second
  Vec2 sway;                     // side-to-side drift: amplitude (units) and frequency (per second)
  bool alignToVelocity = false;  // turn each particle along its motion (rain streaks)

  Curve scaleOverLife;  // over 0..1 of a particle's life; empty is 1
  Curve alphaOverLife;  // empty is 1
  Colour colour;
  Colour colourEnd;

  static std::shared_ptr<const ParticleSpec> Parse(const std::string& name, std::string text, std::string* error);
  // "NAME" (read as particles/NAME.xml) or a resource ending in ".xml", through the context's assets.
  static std::shared_ptr<const ParticleSpec> Load(std::string_view preset, std::string* error);
};

class ParticleEmitter : public Node {
 public:
  // An emitter that makes nothing until it is loaded.
  explicit ParticleEmitter(std::string name = {});
  explicit ParticleEmitter(std::shared_ptr<const ParticleSpec> spec, std::string name = {});
  // Takes the preset particles/NAME.xml (or a resource ending in ".xml"), clearing what is out. False (and the
  // emitter unchanged) when it cannot be read; the reason goes to the log.
  bool Load(std::string_view preset);
  void SetSpec(std::shared_ptr<const ParticleSpec> spec);

  // Starts a new emission cycle; particles already out live on.
  void Play();
  // Ends emission; with `clear` the particles out vanish at once as well.
  void Stop(bool clear = false);
  [[nodiscard]] bool Emitting() const { return emitting_; }
  // Emitting, or particles still out.
  [[nodiscard]] bool Alive() const { return emitting_ || !particles_.empty(); }
  [[nodiscard]] std::size_t Count() const { return particles_.size(); }
  // Throws out this many particles now, outside the cycle.
  void Emit(int count);

  struct Particle {
    Vec2 position;  // in the emitter's space
    Vec2 velocity;
    float rotation;
    float spin;
    float scale;
    float age;
    float life;
    float phase;  // of the sway
  };
  [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
  [[nodiscard]] const ParticleSpec& Spec() const { return *spec_; }

  void Draw(DrawList& list) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Spawn();

  std::shared_ptr<const ParticleSpec> spec_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool hasStarted_ = false;  // the node has had its Start
  bool started_ = false;     // the cycle has raised its time-0 bursts
  float cycleTime_ = 0.0f;
  float owed_ = 0.0f;  // fraction of a particle carried between frames by the rate
};

}  // namespace fh::engine
