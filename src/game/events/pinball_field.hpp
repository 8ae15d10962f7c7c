// The jackpot's pinball field: a physics world with its pegs, spinners, walls, prize slots and the ball. The
// parts are laid out in the panel's template and make their own bodies from their size. The ball is always
// dropped from the same point without a push, so the variation comes from the field: the spinners turn and
// the jackpot slot slides all the while, and where they stand when the ball reaches them depends on when the
// player tapped.
#pragma once
#include <array>
#include <functional>

#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/particles.hpp"
#include "engine/physics.hpp"
#include "engine/sprite.hpp"
#include "engine/template.hpp"
#include "engine/world.hpp"
#include "game/events/jackpot_modle.hpp"

namespace fh::game {

class PinballField : public engine::PhysicsWorld {
 public:
  static constexpr float kGravity = -1100.0f;
  PinballField() : PhysicsWorld("Field", {0.0f, kGravity}) {}
};

// A prize slot. Its kind is given by the preset the layout names ("BonusCommon", ...).
class Bonus : public engine::Controller {
 public:
  static constexpr int minVectorX = -176, maxVectorX = 176, vectorY = -312;
  static constexpr float kBaseSpeed = 8.0f;
  static constexpr float kSpeedUp = 1.6f;
  static constexpr float kJump = 30.0f;

  explicit Bonus(BonusType kind = BonusType::Null) : Controller("Bonus"), bonusType(kind) {}

  BonusType bonusType;
  engine::Handle<engine::Label> bounsText;
  float speed = kBaseSpeed;

  // `labelNumber` 1 to 6 names the label; 6 also puts the slot at the left end of its travel.
  void Init(int labelNumber);
  void OnClick(bool isTrigger);
  void ResetSpeed() { speed = kBaseSpeed; }
  void ChangeSpeed();
  // One physics step of the moving jackpot slot.
  void Move();
  [[nodiscard]] bool Moves() const { return bonusType == BonusType::Jackpot; }

  void OnBind() override;
  void Awake() override;
};

// A peg: lit once the ball has touched it in this drop.
class UIIconball : public engine::Controller {
 public:
  UIIconball() : Controller("Peg") {}
  std::array<engine::Handle<engine::Node>, 2> ballStates;  // lit, unlit
  bool isTrigger = false;
  void OnClick(bool lit);
  void OnBind() override;

 private:
  engine::TweenId pop_;
};

// A bar that turns at a steady rate about its centre, one step at a time.
class PinballSpinner : public engine::Controller {
 public:
  explicit PinballSpinner(float degreesPerSecond = 120.0f) : Controller("Spinner"), speed_(degreesPerSecond) {}
  void OnBind() override;
  void Awake() override;

 private:
  float speed_;
};

// A solid box of the node's size and turn (walls, dividers, deflectors).
class PinballWall : public engine::Controller {
 public:
  PinballWall() : Controller("Wall") {}
  void OnBind() override;
};

// The ball. It rests at (0, -20) of the field until it is dropped.
class UIPinball : public engine::Controller {
 public:
  static constexpr engine::Vec2 kRest{0.0f, -20.0f};
  static constexpr float kRadius = 14.0f;
  // A ball slower than this for kRestSteps steps while in play is nudged on.
  static constexpr float kRestSpeed = 12.0f;
  static constexpr int kRestSteps = 40;
  static constexpr float kNudge = 160.0f;

  UIPinball() : Controller("Ball") {}

  engine::Handle<engine::PhysicsBody> _rigidbody;
  engine::Handle<Bonus> bonusJackpot;
  bool isChangeSpeed = false;
  std::function<void()> playGameEffect;
  std::function<void()> collisionEffect;
  int nudges = 0;  // nudges given in all (the field's test counts them)

  void Init();
  void PinballState(bool isTrigger);
  void OnBind() override;
  void Awake() override;

 private:
  void OnContact(engine::Node& other);
  void Step();
  int slowSteps_ = 0;
  int nudgeSide_ = 1;
};

// Stars that burst when played, and not when the panel opens.
class PinballBurst : public engine::ParticleEmitter {
 protected:
  void OnEnable() override;

 private:
  bool loaded_ = false;
};

void RegisterPinballClasses(engine::Templates& t);

}  // namespace fh::game
