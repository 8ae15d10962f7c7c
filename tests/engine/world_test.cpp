/*
 * Drives a World by hand through Step and checks when nodes, routines, timers and tweens run.
 * Several tests append words to one string, so a single comparison covers both which callbacks ran
 * and in what order. The seconds passed to Step are the time that delays and durations are
 * measured against, so the step sizes are part of each expectation.
 */
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween.hpp"

namespace fh::engine {
namespace {

// Writes each lifecycle call into a string it does not own, so that string has to outlive any call
// the node can still receive.
struct Logger : Node {
  explicit Logger(std::string n, std::string* log) : Node(std::move(n)), log_(log) {}
  void Awake() override { *log_ += Name() + ".awake "; }
  void OnEnable() override { *log_ += Name() + ".enable "; }
  void OnDisable() override { *log_ += Name() + ".disable "; }
  void Start() override { *log_ += Name() + ".start "; }
  void OnDestroy() override { *log_ += Name() + ".destroy "; }
  std::string* log_;
};

TEST(World, LifecycleRunsInTreeOrderAndDestroyEmptiesHandles) {
  World world;
  std::string log;
  // A subtree built detached wakes only when it joins the live tree, parent first.
  auto a = std::make_unique<Logger>("a", &log);
  a->AddChild<Logger>("b", &log);
  // Switched off before the subtree joins the world, so neither its awake nor its enable is logged
  // until SetActive(true) below.
  a->AddChild<Logger>("c", &log).SetActive(false);
  EXPECT_EQ(log, "");
  Node& added = world.SceneRoot().Adopt(std::move(a));
  EXPECT_EQ(log, "a.awake a.enable b.awake b.enable ");
  log.clear();
  world.Step(1.0f / 60);
  EXPECT_EQ(log, "a.start b.start ");
  log.clear();
  added.Find("c")->SetActive(true);
  EXPECT_EQ(log, "c.awake c.enable ");
  log.clear();

  Handle<Node> hb = added.Find("b")->GetHandle();
  Handle<Node> ha = added.GetHandle();
  added.Destroy();
  EXPECT_FALSE(ha);  // empty at once, not only at the end of the frame
  EXPECT_FALSE(hb);
  // Each child is disabled and destroyed in turn, while the parent is disabled first and destroyed
  // last, after its children.
  EXPECT_EQ(log, "a.disable b.disable b.destroy c.disable c.destroy a.destroy ");
  world.Step(1.0f / 60);
  EXPECT_TRUE(world.SceneRoot().Children().empty());
}

// The loop has no exit, so it ticks until its node is deactivated or destroyed.
Routine Counter(int* n) {
  for (;;) {
    co_await Seconds{0.5f};
    ++*n;
  }
}
Routine Inner(std::string* log) {
  *log += "inner ";
  co_await NextFrame{};
  *log += "inner-done ";
}
Routine Outer(std::string* log) {
  *log += "outer ";
  co_await Inner(log);
  *log += "outer-done ";
}

TEST(World, RoutinesRunAtOnceAwaitEachOtherAndStopWhenDeactivated) {
  World world;
  Node& n = world.SceneRoot().AddChild<Node>("n");
  std::string log;
  n.StartRoutine(Outer(&log));
  EXPECT_EQ(log, "outer inner ");
  world.Step(0.016f);
  EXPECT_EQ(log, "outer inner inner-done outer-done ");

  int count = 0;
  n.StartRoutine(Counter(&count));
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);  // one second: two ticks
  EXPECT_EQ(count, 2);
  n.SetActive(false);
  n.SetActive(true);  // reactivating does not revive it
  // Two seconds would add four ticks if the routine were still alive.
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(count, 2);
  n.StartRoutine(Counter(&count));
  n.Destroy();
  world.Step(1.0f);
  EXPECT_EQ(count, 2);
}

TEST(World, TimersFireByDueTimeThenCreationAndGoOnWhileInactive) {
  World world;
  Node& n = world.SceneRoot().AddChild<Node>("n");
  std::string log;
  world.Invoke(n, 0.3f, [&] { log += "late "; });
  world.Invoke(n, 0.1f, [&] { log += "first "; });
  world.Invoke(n, 0.1f, [&] { log += "second "; });
  TimerId rep = world.InvokeRepeating(n, 0.0f, 0.25f, [&] { log += "r "; });
  n.SetActive(false);
  world.Step(0.5f);  // a long frame: every due firing happens, in due order
  // By due time: r at 0, first and second at 0.1 in creation order, r at 0.25, late at 0.3, and r
  // at 0.5, right on the end of the step.
  EXPECT_EQ(log, "r first second r late r ");
  world.CancelInvoke(rep);
  log.clear();
  world.Step(1.0f);
  EXPECT_EQ(log, "");
  world.Invoke(n, 0.1f, [&] { log += "never "; });
  n.Destroy();
  world.Step(1.0f);
  EXPECT_EQ(log, "");
}

TEST(World, TweensCompleteUnlessKilledAndSequencesRunInOrder) {
  World world;
  Node& n = world.SceneRoot().AddChild<Node>("n");
  bool done = false;
  Play(n, MoveTo(n, {100, 0}, 0.5f).Eased(Ease::Linear).Then([&] { done = true; }));
  world.Step(0.25f);
  EXPECT_NEAR(n.position.x, 50.0f, 0.01f);
  // 0.25 + 0.5 overruns the 0.5 s duration, so the position has to stop at the target and not
  // overshoot.
  world.Step(0.5f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(n.position.x, 100.0f);

  bool killedDone = false;
  TweenId id = Play(n, FadeTo(n, 0.0f, 1.0f).Then([&] { killedDone = true; }));
  world.Step(0.1f);
  world.KillTween(id);
  world.Step(2.0f);
  EXPECT_FALSE(killedDone);

  std::string log;
  Sequence seq;
  seq.Append(ValueTo(0, 1, 0.2f, [](float) {}).Then([&] { log += "a "; }))
      .AppendInterval(0.1f)
      .AppendCallback([&] { log += "b "; })
      .Join(ValueTo(0, 1, 0.3f, [](float) {}).Then([&] { log += "c "; }));
  Play(n, std::move(seq).Build().Then([&] { log += "end "; }));
  // The parts last at most 0.2 + 0.1 + 0.3 = 0.6 s, so one second of steps reaches the closing
  // callback.
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(log, "a b c end ");
}

}  // namespace
}  // namespace fh::engine
