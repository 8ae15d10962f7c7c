// Rigid bodies and trigger contacts for the few places that need them (the harvesting sickle over the farm
// plots, the jackpot ball among its pegs). A `PhysicsWorld` node steps the simulation at a fixed rate from
// the frame time; a `PhysicsBody` is a child node that gives its parent a body in the nearest physics world
// above it. Positions are the parent's, taken in the physics world node's own space, so a field inside a
// panel keeps working while the panel is scaled or moved.
//
// Static and kinematic bodies follow their node; dynamic bodies move it. Solid contacts and sensor overlaps
// are reported after each step, to both bodies, with the other body's node. Nothing is reported to or about a
// node that is gone, and a callback may destroy nodes, including its own.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.hpp"
#include "engine/node.hpp"

class b2World;
class b2Body;

namespace fh::engine {

// Design units in one metre of the simulation: the 1280-unit screen is 12.8 m wide.
inline constexpr float kUnitsPerMetre = 100.0f;

enum class BodyType { Static, Kinematic, Dynamic };

struct Shape {
  enum class Kind { Circle, Box, Polygon, Chain };
  Kind kind = Kind::Box;
  Vec2 centre;               // circle and box, in the body's space (design units)
  float radius = 0.0f;       // circle
  Vec2 size;                 // box: full width and height
  float angle = 0.0f;        // box, degrees
  std::vector<Vec2> points;  // polygon (3 to 8, convex) or chain
  bool loop = false;         // chain: closes back to its first point
  float density = 1.0f;      // per square design unit, relative; only the mass ratio matters here
  float friction = 0.3f;
  float restitution = 0.0f;  // bounciness, 0..1
  bool sensor = false;       // reports overlaps, never collides

  static Shape Circle(float radius, Vec2 centre = {});
  static Shape Box(Vec2 size, Vec2 centre = {}, float angle = 0.0f);
  static Shape Polygon(std::vector<Vec2> points);
  static Shape Chain(std::vector<Vec2> points, bool loop = false);
  Shape&& Sensor() && {
    sensor = true;
    return std::move(*this);
  }
  Shape&& Bouncy(float r) && {
    restitution = r;
    return std::move(*this);
  }
};

struct BodySpec {
  BodyType type = BodyType::Static;
  std::vector<Shape> shapes;
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  bool fixedRotation = false;
  bool bullet = false;  // continuous collision for a fast small body (the ball)
};

class PhysicsBody;

class PhysicsWorld : public Node {
 public:
  // Gravity in design units per second squared (y up).
  explicit PhysicsWorld(std::string name = "Physics", Vec2 gravity = {0.0f, -980.0f});
  ~PhysicsWorld() override;

  void SetGravity(Vec2 gravity);
  [[nodiscard]] Vec2 Gravity() const;
  // Seconds of one step; frame time is used up in steps of this length, the remainder kept.
  float fixedStep = 1.0f / 60.0f;
  int maxStepsPerFrame = 8;  // a long frame drops the rest rather than falling further behind

  // Runs after each fixed step, with the step length, while the owner lives (a slot sliding each step).
  void OnStep(const Node& owner, std::function<void(float)> fn);

  // Steps now, as the frame loop does (tests and tools).
  void Advance(float dt);
  [[nodiscard]] std::uint64_t Steps() const { return steps_; }

  // Design units of this node's space to metres and back.
  static float ToMetres(float units) { return units / kUnitsPerMetre; }
  static float ToUnits(float metres) { return metres * kUnitsPerMetre; }

 protected:
  void Update(float dt) override;

 private:
  friend class PhysicsBody;
  struct Contact;
  class Listener;
  struct Pair {
    Handle<PhysicsBody> a, b;
    std::uint64_t ida, idb;
  };

  void Register(PhysicsBody& body);
  void Unregister(PhysicsBody& body);
  void Step();
  void Dispatch(std::vector<Contact>& contacts);
  void TrackOverlaps();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Handle<PhysicsBody>> bodies_;
  std::vector<std::pair<Handle<Node>, std::function<void(float)>>> stepHandlers_;
  std::vector<Pair> overlaps_;  // sensor overlaps of the last step, by body creation order
  float accumulated_ = 0.0f;
  std::uint64_t steps_ = 0;
  std::uint64_t nextBodyId_ = 1;
};

class PhysicsBody : public Node {
 public:
  explicit PhysicsBody(BodySpec spec, std::string name = "Body");
  ~PhysicsBody() override;

  // The node that this body moves or follows: its parent.
  [[nodiscard]] Node* Target() const { return Parent(); }

  // Solid contacts beginning and ending, with the other body's node.
  std::function<void(Node& other)> onContactBegin;
  std::function<void(Node& other)> onContactEnd;
  // Sensor overlaps (this body's sensor over the other, or the other's over this), with the other's node.
  std::function<void(Node& other)> onTriggerBegin;
  std::function<void(Node& other)> onTriggerEnd;

  // Whether the body takes part in the simulation (off: it neither moves nor touches anything).
  void SetSimulated(bool on);
  [[nodiscard]] bool Simulated() const { return simulated_; }
  void SetVelocity(Vec2 unitsPerSecond);
  [[nodiscard]] Vec2 Velocity() const;
  void ApplyImpulse(Vec2 impulse);
  // Puts the body where its node is now, at rest (after the game moved a dynamic body's node by hand).
  void SyncFromNode();

  [[nodiscard]] const BodySpec& Spec() const { return spec_; }
  [[nodiscard]] std::uint64_t Id() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void Create(PhysicsWorld& world);
  void Release();
  void ApplyEnabled();
  // Where the target is in the physics world node's space: position and rotation in degrees.
  [[nodiscard]] std::pair<Vec2, float> TargetPose() const;
  void PushPose(float step);  // static and kinematic: follow the node
  void PullPose();            // dynamic: move the node

  BodySpec spec_;
  Handle<PhysicsWorld> world_;
  b2Body* body_ = nullptr;  // owned by the physics world's b2World; valid while world_ is
  std::uint64_t id_ = 0;
  bool simulated_ = true;
};

}  // namespace fh::engine
