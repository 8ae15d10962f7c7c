/*
 * Gives the field's parts their physics bodies when they bind and, when they wake, hooks the
 * moving ones to the step of the PinballField above them. The ball's contacts drive the game: a
 * peg lights up, and a slot hands its kind to JackpotModle and sets the type to End. That shared
 * type is what stops the rest, since the jackpot slot's travel, the ball's nudges and further slot
 * hits all check it. Step and contact callbacks hold handles instead of pointers and do nothing
 * once their node is gone.
 */
#include "game/events/pinball_field.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/template.hpp"
#include "engine/tween.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kJackpotTextId = 215;  // "Jackpot"

constexpr float kPegBounce = 0.55f;
constexpr float kWallBounce = 0.35f;
constexpr float kSlotBounce = 0.2f;
// Where a touch speeds the jackpot slot up: a small box just above the slot row, in the ball's space.
constexpr float kZoneHalfWidth = 25.0f, kZoneLow = -484.0f, kZoneHigh = -460.0f;

// Returns the nearest field above the node, or null. A part placed outside a field still gets its
// body, but its Awake registers no step.
PinballField* FieldOf(engine::Node& node) {
  for (engine::Node* n = node.Parent(); n; n = n->Parent())
    if (auto* field = dynamic_cast<PinballField*>(n)) return field;
  return nullptr;
}

JackpotType State() { return JackpotModle::Instance().GetJackpotType(); }

template <class T, class... Args>
void Preset(engine::Templates& t, const char* name, Args... args) {
  // The arguments are captured by value because the factory runs long after this call has
  // returned. Each node made carries the preset's name.
  t.Register(name, [=] {
    auto node = std::make_unique<T>(args...);
    node->SetName(name);
    return node;
  });
}

}  // namespace

// --- slots ---

void Bonus::OnBind() {
  if (auto* label = dynamic_cast<engine::Label*>(Find("Label"))) bounsText = label->HandleAs<engine::Label>();
  engine::Shape box = engine::Shape::Box(size).Bouncy(kSlotBounce);
  box.friction = 0.4f;
  // Only the jackpot slot is moved by code, so it needs a kinematic body; the other slots stay put
  // and are static.
  AddChild<engine::PhysicsBody>(
      engine::BodySpec{Moves() ? engine::BodyType::Kinematic : engine::BodyType::Static, {std::move(box)}});
}

void Bonus::Awake() {
  if (!Moves()) return;
  if (PinballField* field = FieldOf(*this)) {
    auto self = HandleAs<Bonus>();
    field->OnStep(*this, [self](float) {
      if (Bonus* slot = self.Get()) slot->Move();
    });
  }
}

void Bonus::Init(int labelNumber) {
  // A number outside 1 to 6 leaves the label and the position as they were.
  if (labelNumber < 1 || labelNumber > static_cast<int>(JackpotModle::JackpotBonus.size())) return;
  // The jackpot's word is shown in the player's language (text 215 says "Jackpot"); the counts stand as they are.
  if (engine::Label* label = bounsText.Get()) {
    if (labelNumber == static_cast<int>(JackpotModle::JackpotBonus.size())) {
      label->SetTextId(kJackpotTextId);
    } else {
      label->SetText(std::string(JackpotModle::JackpotBonus[static_cast<std::size_t>(labelNumber - 1)]));
    }
  }
  if (labelNumber == 6) position = {static_cast<float>(minVectorX), static_cast<float>(vectorY)};
}

void Bonus::OnClick(bool /*isTrigger*/) {
  JackpotModle& model = JackpotModle::Instance();
  // The kind is set before the type because SetJackpotType raises its action, and a listener
  // reacting to End must already find the slot that was won.
  model.bonusType = bonusType;
  model.SetJackpotType(JackpotType::End);
}

void Bonus::ChangeSpeed() {
  // Adds speed in the direction of travel: 8 becomes 9.6 and -8 becomes -9.6. The gain stays until
  // ResetSpeed.
  speed += speed >= 0.0f ? kSpeedUp : -kSpeedUp;
  // The jump is made only near the middle, so it ends at most 95 from the centre, well inside the
  // travel limit of 176.
  if (position.x >= -65.0f && position.x <= 65.0f) position.x += speed >= 0.0f ? kJump : -kJump;
}

void Bonus::Move() {
  if (!Moves() || State() == JackpotType::End) return;
  // The speed is a distance per step, not per second, so the slot's pace follows the step rate.
  position.x += speed;
  if (position.x > static_cast<float>(maxVectorX) || position.x < static_cast<float>(minVectorX)) {
    const bool above = position.x > static_cast<float>(maxVectorX);
    speed = -speed;
    // Putting the slot back on the limit keeps it from turning round again at the next step. At
    // 172 with speed 8 it reaches 180, is set to 176 with speed -8, and goes on to 168.
    position = {static_cast<float>(above ? maxVectorX : minVectorX), static_cast<float>(vectorY)};
  }
}

// --- pegs ---

void UIIconball::OnBind() {
  if (engine::Node* lit = Find("Lit")) ballStates[0] = lit->GetHandle();
  if (engine::Node* unlit = Find("Unlit")) ballStates[1] = unlit->GetHandle();
  // Smooth, so that a ball never settles on a peg's crown.
  engine::Shape circle = engine::Shape::Circle(size.x * 0.5f).Bouncy(kPegBounce);
  circle.friction = 0.02f;
  AddChild<engine::PhysicsBody>(engine::BodySpec{engine::BodyType::Static, {std::move(circle)}});
}

void UIIconball::OnClick(bool lit) {
  // Further touches of a lit peg end here, so a ball rattling on it neither repeats the sound nor
  // restarts the pop.
  if (lit == isTrigger) return;
  isTrigger = lit;
  if (engine::Node* n = ballStates[0].Get()) n->SetActive(lit);
  if (engine::Node* n = ballStates[1].Get()) n->SetActive(!lit);
  PlayUiEffect("JackpotCollision");
  // The peg gives a little as the ball strikes it.
  if (!lit || !engine::World::HasCurrent()) return;
  auto& world = engine::World::Current();
  // An earlier pop may still be running. Ending it and restoring the scale lets the new one start
  // from full size instead of from a half-finished stretch.
  world.KillTween(pop_);
  scale = {1.0f, 1.0f};
  pop_ = engine::Play(*this, engine::Punch(*this, {0.35f, 0.35f}, 0.25f));
}

// --- spinners and walls ---

void PinballSpinner::OnBind() {
  AddChild<engine::PhysicsBody>(
      engine::BodySpec{engine::BodyType::Kinematic, {engine::Shape::Box(size).Bouncy(kPegBounce)}});
}

void PinballSpinner::Awake() {
  PinballField* field = FieldOf(*this);
  if (!field) return;
  auto self = HandleAs<PinballSpinner>();
  field->OnStep(*this, [self](float step) {
    // The remainder keeps the angle small however long the panel stays open: 359 plus 2.5 becomes
    // 1.5. A negative speed gives angles down to, but not including, -360.
    if (PinballSpinner* s = self.Get()) s->rotation = std::fmod(s->rotation + s->speed_ * step, 360.0f);
  });
}

void PinballWall::OnBind() {
  AddChild<engine::PhysicsBody>(
      engine::BodySpec{engine::BodyType::Static, {engine::Shape::Box(size).Bouncy(kWallBounce)}});
}

// --- the ball ---

void UIPinball::OnBind() {
  engine::BodySpec spec{engine::BodyType::Dynamic, {engine::Shape::Circle(kRadius).Bouncy(0.45f)}};
  spec.bullet = true;
  spec.shapes[0].friction = 0.1f;
  _rigidbody = AddChild<engine::PhysicsBody>(std::move(spec)).HandleAs<engine::PhysicsBody>();
  auto self = HandleAs<UIPinball>();
  _rigidbody->onContactBegin = [self](engine::Node& other) {
    if (UIPinball* ball = self.Get()) ball->OnContact(other);
  };
}

void UIPinball::Awake() {
  PinballField* field = FieldOf(*this);
  if (!field) return;
  auto self = HandleAs<UIPinball>();
  field->OnStep(*this, [self](float) {
    if (UIPinball* ball = self.Get()) ball->Step();
  });
  // The ball starts at rest with its body out of the simulation until PinballState(true) drops it.
  PinballState(false);
}

void UIPinball::Init() {
  PinballState(false);
  isChangeSpeed = false;
}

// True drops the ball from where its node stands; false puts it back at kRest and rearms the
// speed-up of the jackpot slot.
void UIPinball::PinballState(bool isTrigger) {
  engine::PhysicsBody* body = _rigidbody.Get();
  slowSteps_ = 0;
  if (!isTrigger) {
    isChangeSpeed = false;
    position = kRest;
    rotation = 0.0f;
    if (body) {
      body->SetSimulated(false);
      // The position must be set before this, as the body takes its place from the node; otherwise
      // the next drop would begin where the last one ended.
      body->SyncFromNode();
    }
    return;
  }
  if (body) {
    body->SyncFromNode();
    body->SetSimulated(true);
  }
}

void UIPinball::OnContact(engine::Node& other) {
  if (auto* peg = dynamic_cast<UIIconball*>(&other)) {
    peg->OnClick(true);
    return;
  }
  auto* slot = dynamic_cast<Bonus*>(&other);
  if (!slot) {
    const bool inZone =
        position.x > -kZoneHalfWidth && position.x < kZoneHalfWidth && position.y > kZoneLow && position.y < kZoneHigh;
    // Anything that is neither peg nor slot, such as a wall, counts here. A touch at (10, -470)
    // speeds the slot up, and the flag limits that to once until the ball is reset.
    if (inZone && !isChangeSpeed)
      if (Bonus* jackpot = bonusJackpot.Get()) {
        jackpot->ChangeSpeed();
        isChangeSpeed = true;
      }
    return;
  }
  // The first slot hit sets the type to End, so a bounce into a second slot cannot replace the
  // prize.
  if (State() != JackpotType::Playing) return;
  PlayUiEffect("JackpotBottom");
  slot->OnClick(true);
  // Runs after OnClick, so the effect finds the prize already set. The Legendary slot is the one
  // kind that skips it.
  if (slot->bonusType != BonusType::Legendary && collisionEffect) collisionEffect();
}

void UIPinball::Step() {
  engine::PhysicsBody* body = _rigidbody.Get();
  if (!body || !body->Simulated() || State() != JackpotType::Playing) {
    slowSteps_ = 0;
    return;
  }
  const engine::Vec2 v = body->Velocity();
  // One step at 12 or faster starts the count again, so only 40 slow steps in a row lead to a
  // nudge.
  if (std::hypot(v.x, v.y) >= kRestSpeed) {
    slowSteps_ = 0;
    return;
  }
  // A ball that has come to rest on the field is pushed on, so that every drop ends in a slot.
  if (++slowSteps_ < kRestSteps) return;
  slowSteps_ = 0;
  ++nudges;
  // The side flips before it is used, so the first push is (-160, 160), the second (160, 160), and
  // a ball stuck against one side is soon pushed the other way.
  nudgeSide_ = -nudgeSide_;
  body->SetVelocity({kNudge * static_cast<float>(nudgeSide_), kNudge});
}

void PinballBurst::OnEnable() {
  // The effect is loaded at the first enabling only; a load that reports failure is tried again at
  // the next.
  if (!loaded_) loaded_ = Load("star_burst");
  Stop(true);
}

void RegisterPinballClasses(engine::Templates& t) {
  t.Register<PinballBurst>("PinballBurst");
  t.Register<PinballField>("PinballField");
  t.Register<UIPinball>("UIPinball");
  t.Register<UIIconball>("UIIconball");
  t.Register<PinballWall>("PinballWall");
  // The names are what a layout refers to, so they must stay in step with it. A negative speed
  // turns the bar the other way.
  Preset<PinballSpinner>(t, "SpinnerSlow", 150.0f);
  Preset<PinballSpinner>(t, "SpinnerFast", -230.0f);
  Preset<PinballSpinner>(t, "SpinnerBack", 190.0f);
  Preset<Bonus>(t, "BonusCommon", BonusType::Common);
  Preset<Bonus>(t, "BonusUncommon", BonusType::Uncommon);
  Preset<Bonus>(t, "BonusUnusual", BonusType::Unusual);
  Preset<Bonus>(t, "BonusRare", BonusType::Rare);
  Preset<Bonus>(t, "BonusLegendary", BonusType::Legendary);
  Preset<Bonus>(t, "BonusJackpot", BonusType::Jackpot);
}

}  // namespace fh::game
