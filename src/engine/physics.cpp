/*
 * Runs a Box2D simulation inside the node tree, in fixed steps and in the space of the
 * PhysicsWorld node. Each step pushes node poses into static and kinematic bodies, steps Box2D,
 * and pulls dynamic poses back into the nodes. Only then are contacts, trigger changes and step
 * handlers raised, in that order, so handlers see the nodes in their new places and may change the
 * world. Since a handler can destroy bodies or the world itself, both are held by handles that are
 * tested again after calls into game code. Design units and degrees become metres and radians at
 * the border to Box2D.
 */
#include "engine/physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <box2d/box2d.h>

namespace fh::engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) { return {PhysicsWorld::ToMetres(v.x), PhysicsWorld::ToMetres(v.y)}; }
Vec2 FromB2(b2Vec2 v) { return {PhysicsWorld::ToUnits(v.x), PhysicsWorld::ToUnits(v.y)}; }
float Radians(float degrees) { return degrees * kPi / 180.0f; }
float Degrees(float radians) { return radians * 180.0f / kPi; }

// The transform of `node` in the space of `frame`, which is one of its ancestors (or itself).
Affine RelativeTo(const Node& node, const Node& frame) {
  // Walks up from the node, putting each parent's transform in front; the frame's own transform is
  // left out. If frame is not an ancestor, the walk runs to the root and the result is in the
  // root's outer space instead.
  Affine m;
  for (const Node* n = &node; n && n != &frame; n = n->Parent()) m = n->LocalTransform() * m;
  return m;
}

float AngleOf(const Affine& m) { return Degrees(std::atan2(m.b, m.a)); }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      return b2_dynamicBody;
  }
  return b2_staticBody;
}

// Twice the signed area of a polygon, in square metres.
float DoubleArea(const std::vector<b2Vec2>& p) {
  // Positive when the points run counter-clockwise, negative when clockwise: the unit square
  // (0,0), (1,0), (1,1), (0,1) gives 2, its area being 1.
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) a += b2Cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

// Adds one shape as a fixture; false (and nothing added) when the shape cannot be simulated.
bool AddFixture(b2Body& body, const Shape& s) {
  // CreateFixture copies the shape it is given, so the shapes below can live on the stack and one
  // def can serve several fixtures.
  b2FixtureDef def;
  def.density = s.density;
  def.friction = s.friction;
  def.restitution = s.restitution;
  def.isSensor = s.sensor;
  std::vector<b2Vec2> pts;
  for (Vec2 p : s.points) pts.push_back(ToB2(p));
  switch (s.kind) {
    case Shape::Kind::Circle: {
      if (s.radius <= 0.0f) return false;
      b2CircleShape c;
      c.m_radius = PhysicsWorld::ToMetres(s.radius);
      c.m_p = ToB2(s.centre);
      def.shape = &c;
      body.CreateFixture(&def);
      return true;
    }
    case Shape::Kind::Box: {
      if (s.size.x <= 0.0f || s.size.y <= 0.0f) return false;
      b2PolygonShape b;
      b.SetAsBox(PhysicsWorld::ToMetres(s.size.x / 2), PhysicsWorld::ToMetres(s.size.y / 2), ToB2(s.centre),
                 Radians(s.angle));
      def.shape = &b;
      body.CreateFixture(&def);
      return true;
    }
    case Shape::Kind::Polygon: {
      // Box2D asserts on a wrong number of points or a polygon without area, so both are turned
      // away first. The winding may be either way, as Set builds the convex hull; this also means
      // that a dent in the outline is filled.
      if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices) ||
          std::abs(DoubleArea(pts)) < 4.0f * b2_epsilon)
        return false;
      b2PolygonShape p;
      p.Set(pts.data(), static_cast<int32>(pts.size()));
      def.shape = &p;
      body.CreateFixture(&def);
      return true;
    }
    case Shape::Kind::Chain: {
      const std::size_t least = s.loop ? 3 : 2;
      if (pts.size() < least) return false;
      for (std::size_t i = 1; i < pts.size(); ++i)
        if (b2DistanceSquared(pts[i - 1], pts[i]) <= b2_linearSlop * b2_linearSlop) return false;
      if (!s.loop) {
        // Open chains are walls: each segment collides on both sides.
        for (std::size_t i = 1; i < pts.size(); ++i) {
          b2EdgeShape e;
          e.SetTwoSided(pts[i - 1], pts[i]);
          def.shape = &e;
          body.CreateFixture(&def);
        }
        return true;
      }
      // A loop is solid from outside when it runs counter-clockwise.
      if (DoubleArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());
      b2ChainShape c;
      c.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
      def.shape = &c;
      body.CreateFixture(&def);
      return true;
    }
  }
  return false;
}

PhysicsBody* BodyOf(b2Fixture* f) {
  return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer);  // NOLINT: Box2D's user slot
}

}  // namespace

Shape Shape::Circle(float radius, Vec2 centre) {
  Shape s;
  s.kind = Kind::Circle;
  s.radius = radius;
  s.centre = centre;
  return s;
}

Shape Shape::Box(Vec2 size, Vec2 centre, float angle) {
  Shape s;
  s.kind = Kind::Box;
  s.size = size;
  s.centre = centre;
  s.angle = angle;
  return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
  Shape s;
  s.kind = Kind::Polygon;
  s.points = std::move(points);
  return s;
}

Shape Shape::Chain(std::vector<Vec2> points, bool loop) {
  Shape s;
  s.kind = Kind::Chain;
  s.points = std::move(points);
  s.loop = loop;
  return s;
}

// --- contacts ---

struct PhysicsWorld::Contact {
  Handle<PhysicsBody> a, b;
  bool begin;
};

// Box2D reports contacts while it steps, when nothing may change; they are kept and raised afterwards.
class PhysicsWorld::Listener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* c) override { Keep(c, true); }
  void EndContact(b2Contact* c) override { Keep(c, false); }
  std::vector<Contact> pending;

 private:
  // Called for each touching pair of fixtures, not of bodies, so a body sliding along an open
  // chain can begin and end contact once per segment. Disabling or destroying a body between steps
  // also reports ends; those wait in pending for the next step.
  void Keep(b2Contact* c, bool begin) {
    // Sensor overlaps are tracked by the world itself, for every kind of body.
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    PhysicsBody* a = BodyOf(c->GetFixtureA());
    PhysicsBody* b = BodyOf(c->GetFixtureB());
    if (!a || !b) return;
    pending.push_back({a->HandleAs<PhysicsBody>(), b->HandleAs<PhysicsBody>(), begin});
  }
};

// --- world ---

PhysicsWorld::PhysicsWorld(std::string name, Vec2 gravity)
    : Node(std::move(name)), world_(std::make_unique<b2World>(ToB2(gravity))), listener_(std::make_unique<Listener>()) {
  world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Child bodies are freed by the Node base after world_ is gone. Cutting their links here makes
  // their own Release do nothing, instead of destroying a body in a freed Box2D world.
  for (const Handle<PhysicsBody>& h : bodies_)
    if (PhysicsBody* b = h.Get()) {
      b->body_ = nullptr;
      b->world_.Reset();
    }
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }
Vec2 PhysicsWorld::Gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::OnStep(const Node& owner, std::function<void(float)> fn) {
  stepHandlers_.emplace_back(owner.GetHandle(), std::move(fn));
}

void PhysicsWorld::Register(PhysicsBody& body) {
  // Ids only count up, so ordering pairs by id gives events a repeatable order, which addresses
  // would not.
  body.id_ = nextBodyId_++;
  bodies_.push_back(body.HandleAs<PhysicsBody>());
}

void PhysicsWorld::Unregister(PhysicsBody& body) {
  // A body being destroyed may already have empty handles, so it would not be found by pointer;
  // dropping the empty ones removes it as well.
  std::erase_if(bodies_, [&](const Handle<PhysicsBody>& h) { return !h || h.Get() == &body; });
}

void PhysicsWorld::Update(float dt) { Advance(dt); }

// Saves up frame time and spends it in whole steps: with a step of 0.02, a frame of 0.05 runs two
// and keeps 0.01. When maxStepsPerFrame is used up and more is still due, the rest is thrown away,
// so the simulation slows down rather than falling further behind.
void PhysicsWorld::Advance(float dt) {
  if (fixedStep <= 0.0f) return;
  accumulated_ += std::max(dt, 0.0f);
  const Handle<Node> self = GetHandle();
  for (int i = 0; accumulated_ >= fixedStep; ++i) {
    if (i == maxStepsPerFrame) {
      accumulated_ = 0.0f;
      break;
    }
    accumulated_ -= fixedStep;
    Step();
    if (!self) return;
  }
}

void PhysicsWorld::Step() {
  const Handle<Node> self = GetHandle();
  std::erase_if(bodies_, [](const Handle<PhysicsBody>& h) { return !h; });
  for (const Handle<PhysicsBody>& h : bodies_)
    if (PhysicsBody* b = h.Get(); b && b->body_ && b->body_->IsEnabled()) b->PushPose(fixedStep);
  world_->Step(fixedStep, kVelocityIterations, kPositionIterations);
  ++steps_;
  for (const Handle<PhysicsBody>& h : bodies_)
    if (PhysicsBody* b = h.Get(); b && b->body_ && b->body_->IsEnabled()) b->PullPose();

  std::vector<Contact> contacts;
  // Swapped out before dispatch, so contacts that end because of a handler go into the fresh list
  // and are raised next step.
  contacts.swap(listener_->pending);
  Dispatch(contacts);
  if (!self) return;
  TrackOverlaps();
  if (!self) return;

  // Handlers added by a handler run from the next step on.
  const std::size_t count = stepHandlers_.size();
  for (std::size_t i = 0; i < count && i < stepHandlers_.size(); ++i) {
    if (!stepHandlers_[i].first) continue;
    // Copied because the handler may call OnStep, and a growing vector would move the function
    // while it runs. The loop goes by index for the same reason.
    const auto fn = stepHandlers_[i].second;
    fn(fixedStep);
    if (!self) return;
  }
  std::erase_if(stepHandlers_, [](const auto& h) { return !h.first; });
}

void PhysicsWorld::Dispatch(std::vector<Contact>& contacts) {
  for (const Contact& c : contacts) {
    // Each side hears of the other only while both are there.
    for (int side = 0; side < 2; ++side) {
      PhysicsBody* me = (side == 0 ? c.a : c.b).Get();
      PhysicsBody* other = (side == 0 ? c.b : c.a).Get();
      if (!me || !other || !me->Target() || !other->Target()) continue;
      const auto& fn = c.begin ? me->onContactBegin : me->onContactEnd;
      if (!fn) continue;
      const auto call = fn;
      call(*other->Target());
    }
  }
}

// Finds sensor overlaps anew each step and compares them with the last step's. Box2D makes
// contacts only where at least one body is dynamic, so a kinematic body entering a static sensor
// would otherwise go unnoticed.
void PhysicsWorld::TrackOverlaps() {
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  };
  std::vector<Pair> now;
  for (const Handle<PhysicsBody>& h : bodies_) {
    PhysicsBody* body = h.Get();
    // A disabled body has no boxes in the broad phase to ask for. Skipping it also drops its
    // pairs, which then count as ended.
    if (!body || !body->body_ || !body->body_->IsEnabled()) continue;
    for (b2Fixture* f = body->body_->GetFixtureList(); f; f = f->GetNext()) {
      if (!f->IsSensor()) continue;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        Query q;
        world_->QueryAABB(&q, f->GetAABB(child));
        for (b2Fixture* g : q.found) {
          PhysicsBody* other = BodyOf(g);
          if (!other || other == body || !g->GetBody()->IsEnabled()) continue;
          if (body->spec_.type == BodyType::Static && other->spec_.type == BodyType::Static) continue;
          bool touching = false;
          // The query compares boxes only, so it also returns near misses; this tests the real
          // shapes.
          for (int32 gc = 0; gc < g->GetShape()->GetChildCount() && !touching; ++gc)
            touching = b2TestOverlap(f->GetShape(), child, g->GetShape(), gc, body->body_->GetTransform(),
                                     g->GetBody()->GetTransform());
          if (!touching) continue;
          // Two sensors find each other from both sides. With the lower id first, both finds
          // become the same pair, such as (3, 7), and unique leaves one.
          PhysicsBody* lo = body->id_ < other->id_ ? body : other;
          PhysicsBody* hi = lo == body ? other : body;
          now.push_back({lo->HandleAs<PhysicsBody>(), hi->HandleAs<PhysicsBody>(), lo->id_, hi->id_});
        }
      }
    }
  }
  const auto byIds = [](const Pair& x, const Pair& y) { return std::pair(x.ida, x.idb) < std::pair(y.ida, y.idb); };
  const auto same = [](const Pair& x, const Pair& y) { return x.ida == y.ida && x.idb == y.idb; };
  std::sort(now.begin(), now.end(), byIds);
  now.erase(std::unique(now.begin(), now.end(), same), now.end());

  std::vector<std::pair<Pair, bool>> changes;  // ends first, then beginnings, each in id order
  // With (1,2) and (1,3) before and (1,3) and (2,3) now, (1,2) ends and (2,3) begins. Both lists
  // must be sorted by id for the binary search, which is why overlaps_ takes over the sorted list.
  for (const Pair& p : overlaps_)
    if (!std::binary_search(now.begin(), now.end(), p, byIds)) changes.emplace_back(p, false);
  for (const Pair& p : now)
    if (!std::binary_search(overlaps_.begin(), overlaps_.end(), p, byIds)) changes.emplace_back(p, true);
  overlaps_ = std::move(now);

  const Handle<Node> self = GetHandle();
  for (const auto& [p, begin] : changes) {
    for (int side = 0; side < 2; ++side) {
      PhysicsBody* me = (side == 0 ? p.a : p.b).Get();
      PhysicsBody* other = (side == 0 ? p.b : p.a).Get();
      // When one body of a pair was destroyed its handle is empty, so the survivor gets no end
      // event; a body that was only disabled still causes one.
      if (!me || !other || !me->Target() || !other->Target()) continue;
      const auto& fn = begin ? me->onTriggerBegin : me->onTriggerEnd;
      if (!fn) continue;
      const auto call = fn;
      call(*other->Target());
      if (!self) return;
    }
  }
}

// --- bodies ---

PhysicsBody::PhysicsBody(BodySpec spec, std::string name) : Node(std::move(name)), spec_(std::move(spec)) {}

PhysicsBody::~PhysicsBody() { Release(); }

void PhysicsBody::OnEnable() {
  // The body is made on first enabling, when the node has its ancestors to search; the nearest
  // world above wins. Later enabling reuses it.
  if (!body_) {
    PhysicsWorld* world = nullptr;
    for (Node* n = Parent(); n && !world; n = n->Parent()) world = dynamic_cast<PhysicsWorld*>(n);
    if (world)
      Create(*world);
    else
      std::fprintf(stderr, "%s: a body without a physics world above it\n", Path().c_str());
  }
  ApplyEnabled();
}

void PhysicsBody::OnDisable() { ApplyEnabled(); }

void PhysicsBody::OnDestroy() { Release(); }

void PhysicsBody::Create(PhysicsWorld& world) {
  if (!Target()) return;
  // Set before TargetPose is called, which needs the world to measure against and would return a
  // zero pose without it.
  world_ = world.HandleAs<PhysicsWorld>();
  world.Register(*this);
  const auto [pos, angle] = TargetPose();
  b2BodyDef def;
  def.type = ToB2(spec_.type);
  def.position = ToB2(pos);
  def.angle = Radians(angle);
  def.gravityScale = spec_.gravityScale;
  def.linearDamping = spec_.linearDamping;
  def.fixedRotation = spec_.fixedRotation;
  def.bullet = spec_.bullet;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);  // NOLINT: Box2D's user slot
  body_ = world.world_->CreateBody(&def);
  for (const Shape& s : spec_.shapes)
    if (!AddFixture(*body_, s))
      std::fprintf(stderr, "%s: a shape that cannot be simulated is left out\n", Path().c_str());
}

// Runs from OnDestroy and again from the destructor; the second call finds body_ null and does
// nothing. If the world is already gone only the pointer is dropped, since Box2D's world owns its
// bodies.
void PhysicsBody::Release() {
  PhysicsWorld* world = world_.Get();
  if (world && body_) {
    world->world_->DestroyBody(body_);  // may report ended contacts; nobody hears of this body again
    world->Unregister(*this);
  }
  body_ = nullptr;
  world_.Reset();
}

void PhysicsBody::ApplyEnabled() {
  if (!body_ || !world_) return;
  const bool on = simulated_ && ActiveInHierarchy() && !IsDestroyed();
  if (on == body_->IsEnabled()) return;
  // The node may have moved while the body was off, so the body is placed there, at rest, before
  // it can collide again.
  if (on) SyncFromNode();
  body_->SetEnabled(on);
}

void PhysicsBody::SetSimulated(bool on) {
  simulated_ = on;
  ApplyEnabled();
}

// Lasts only for dynamic bodies: PushPose sets a kinematic body's velocity anew before each step.
void PhysicsBody::SetVelocity(Vec2 v) {
  if (body_ && world_) body_->SetLinearVelocity(ToB2(v));
}

Vec2 PhysicsBody::Velocity() const { return body_ && world_ ? FromB2(body_->GetLinearVelocity()) : Vec2{}; }

void PhysicsBody::ApplyImpulse(Vec2 impulse) {
  if (body_ && world_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void PhysicsBody::SyncFromNode() {
  if (!body_ || !world_) return;
  const auto [pos, angle] = TargetPose();
  body_->SetTransform(ToB2(pos), Radians(angle));
  body_->SetLinearVelocity({0.0f, 0.0f});
  body_->SetAngularVelocity(0.0f);
}

std::pair<Vec2, float> PhysicsBody::TargetPose() const {
  const Node* target = Target();
  PhysicsWorld* world = world_.Get();
  if (!target || !world) return {{}, 0.0f};
  // Only place and turn are taken over; a scale on the nodes does not resize the shapes.
  const Affine m = RelativeTo(*target, *world);
  return {{m.tx, m.ty}, AngleOf(m)};
}

void PhysicsBody::PushPose(float step) {
  if (spec_.type == BodyType::Dynamic) return;
  const auto [pos, angle] = TargetPose();
  const b2Vec2 to = ToB2(pos);
  const float turn = Radians(angle);
  if (spec_.type == BodyType::Static) {
    if (body_->GetPosition() != to || body_->GetAngle() != turn) body_->SetTransform(to, turn);
    return;
  }
  // A kinematic body is driven there by velocity, so that what it pushes responds.
  body_->SetLinearVelocity((1.0f / step) * (to - body_->GetPosition()));
  // AngleOf jumps from 180 to -180 degrees, so the plain difference can be almost a full turn:
  // from 170 to -170 it is -340, which the remainder makes 20.
  body_->SetAngularVelocity(std::remainder(turn - body_->GetAngle(), 2.0f * kPi) / step);  // the short way round
}

void PhysicsBody::PullPose() {
  if (spec_.type != BodyType::Dynamic) return;
  Node* target = Target();
  PhysicsWorld* world = world_.Get();
  if (!target || !world) return;
  const Vec2 pos = FromB2(body_->GetPosition());
  const float angle = Degrees(body_->GetAngle());
  Node* parent = target->Parent();
  if (!parent) return;
  // The body's pose is in the world node's space; the node's local values are in its parent's.
  const Affine parentInWorld = RelativeTo(*parent, *world);
  // With an unscaled parent at (100, 0) turned by 0, a body at (130, 20) puts the node at (30,
  // 20). The turn is taken off likewise: a body at 90 degrees under a parent at 30 gives 60.
  target->position = parentInWorld.Inverse().Apply(pos);
  target->rotation = angle - AngleOf(parentInWorld);
}

}  // namespace fh::engine
