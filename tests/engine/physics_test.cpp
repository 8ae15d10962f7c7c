#include "engine/physics.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/world.hpp"

namespace fh::engine {
namespace {

struct Field {
  World world;
  PhysicsWorld& physics = world.SceneRoot().AddChild<PhysicsWorld>();

  Node& Add(const std::string& name, Vec2 at, BodySpec spec) {
    Node& n = physics.AddChild<Node>(name);
    n.position = at;
    n.AddChild<PhysicsBody>(std::move(spec));
    return n;
  }
  static PhysicsBody& BodyOf(Node& n) { return *n.FindAs<PhysicsBody>("Body"); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.Step(1.0f / 60.0f);
  }
};

TEST(Physics, BallFallsOntoABoxWithOneBeginContactAndMovesItsNode) {
  Field f;
  // The field is scaled, as a panel opening would scale it: bodies keep to the field's own units.
  f.physics.scale = {0.5f, 0.5f};
  Node& floor = f.Add("Floor", {0, -200}, {BodyType::Static, {Shape::Box({400, 40})}});
  Node& ball = f.Add("Ball", {0, 100}, {BodyType::Dynamic, {Shape::Circle(20)}, 1.0f, 0.0f, false, true});
  std::string ballLog, floorLog;
  Field::BodyOf(ball).onContactBegin = [&](Node& other) { ballLog += other.Name() + " "; };
  Field::BodyOf(floor).onContactBegin = [&](Node& other) { floorLog += other.Name() + " "; };
  f.Run(3.0f);
  EXPECT_EQ(ballLog, "Floor ");
  EXPECT_EQ(floorLog, "Ball ");
  EXPECT_NEAR(ball.position.y, -200 + 20 + 20, 2.0f);  // resting on top of the box
  EXPECT_NEAR(ball.position.x, 0.0f, 0.5f);
  EXPECT_EQ(f.physics.Steps(), 180u);

  // Switched off, the ball hangs where it is put; switched on, it falls from there.
  PhysicsBody& body = Field::BodyOf(ball);
  body.SetSimulated(false);
  ball.position = {100, 150};
  f.Run(0.5f);
  EXPECT_FLOAT_EQ(ball.position.y, 150.0f);
  body.SetSimulated(true);
  f.Run(0.2f);
  EXPECT_LT(ball.position.y, 140.0f);
  EXPECT_NEAR(ball.position.x, 100.0f, 0.5f);
}

TEST(Physics, EveryShapeKindHoldsTheBallUp) {
  struct Case {
    const char* name;
    Shape floor;
    float top;  // of the floor, where the ball's lowest point comes to rest
  };
  const Case cases[] = {
      {"box", Shape::Box({300, 40}, {0, -20}), 0.0f},
      {"turned box", Shape::Box({40, 300}, {0, -20}, 90.0f), 0.0f},
      {"polygon", Shape::Polygon({{-150, -40}, {150, -40}, {150, 10}, {-150, 10}}), 10.0f},
      {"chain", Shape::Chain({{-150, 30}, {-100, -5}, {100, -5}, {150, 30}}), -5.0f},
      {"loop", Shape::Chain({{-150, -40}, {-150, 0}, {150, 0}, {150, -40}}, true), 0.0f},  // either way round
      {"circle", Shape::Circle(40, {0, -40}), 0.0f},
  };
  for (const Case& c : cases) {
    Field f;
    f.Add("Floor", {0, -100}, {BodyType::Static, {c.floor}});
    Node& ball = f.Add("Ball", {0, 100}, {BodyType::Dynamic, {Shape::Circle(10)}});
    f.Run(3.0f);
    EXPECT_NEAR(ball.position.y, -100 + c.top + 10, 1.5f) << c.name;
  }
}

TEST(Physics, AKinematicBodyMovedEachStepPushesWhatItMeets) {
  Field f;
  f.physics.SetGravity({0, 0});
  Node& slot = f.Add("Slot", {-100, 0}, {BodyType::Kinematic, {Shape::Box({20, 100})}});
  Node& ball = f.Add("Ball", {0, 0}, {BodyType::Dynamic, {Shape::Circle(10)}});
  f.physics.OnStep(slot, [&](float) { slot.position.x += 5; });  // a sliding prize slot
  f.Run(1.0f);
  EXPECT_FLOAT_EQ(slot.position.x, 200.0f);
  EXPECT_GT(ball.position.x, 200.0f);  // carried ahead of the slot's leading face
}

TEST(Physics, SensorReportsBeginAndEndAndNeverADestroyedNode) {
  Field f;
  f.physics.SetGravity({0, 0});
  BodySpec sickleSpec{BodyType::Kinematic, {Shape::Box({30, 30}).Sensor()}};
  Node& sickle = f.Add("Sickle", {-300, 0}, sickleSpec);
  Node& plot1 = f.Add("Plot1", {0, 0}, {BodyType::Static, {Shape::Box({100, 100})}});
  Node& plot2 = f.Add("Plot2", {200, 0}, {BodyType::Static, {Shape::Box({100, 100})}});
  std::string log;
  for (Node* plot : {&plot1, &plot2}) {
    Field::BodyOf(*plot).onTriggerBegin = [&log, plot](Node& other) { log += plot->Name() + "+" + other.Name() + " "; };
    Field::BodyOf(*plot).onTriggerEnd = [&log, plot](Node& other) { log += plot->Name() + "-" + other.Name() + " "; };
  }
  int sickleHeard = 0;
  Field::BodyOf(sickle).onTriggerBegin = [&](Node&) { ++sickleHeard; };

  // Dragged across the first plot and onto the second, as a finger moves it.
  for (float x = -300; x <= 200; x += 10) {
    sickle.position.x = x;
    f.world.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(log, "Plot1+Sickle Plot1-Sickle Plot2+Sickle ");
  EXPECT_EQ(sickleHeard, 2);

  // The second plot goes while the sickle is over it: its end is never reported, nor to it.
  log.clear();
  plot2.Destroy();
  sickle.position.x = 400;
  f.Run(0.2f);
  EXPECT_EQ(log, "");

  // Hiding the sickle ends its overlaps like moving it away.
  sickle.position.x = 0;
  f.Run(0.1f);
  sickle.SetActive(false);
  f.Run(0.1f);
  EXPECT_EQ(log, "Plot1+Sickle Plot1-Sickle ");
}

TEST(Physics, CallbackMayDestroyTheOtherNodeAndStepHandlersEndWithTheirOwner) {
  Field f;
  Node& peg = f.Add("Peg", {0, 0}, {BodyType::Static, {Shape::Circle(10)}});
  Node& ball = f.Add("Ball", {0, 60}, {BodyType::Dynamic, {Shape::Circle(10).Bouncy(0.8f)}});
  // Each side destroys the other: whichever hears first, the other never hears.
  int heard = 0;
  for (Node* n : {&peg, &ball})
    Field::BodyOf(*n).onContactBegin = [&heard](Node& other) {
      ++heard;
      other.Destroy();
    };
  Node& mover = f.physics.AddChild<Node>("Mover");
  int steps = 0;
  f.physics.OnStep(mover, [&](float) { ++steps; });
  f.Run(1.0f);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(f.physics.Children().size(), 2u);  // one of peg and ball is gone, and the mover stays
  EXPECT_EQ(steps, 60);
  mover.Destroy();
  f.Run(0.5f);
  EXPECT_EQ(steps, 60);
}

}  // namespace
}  // namespace fh::engine
