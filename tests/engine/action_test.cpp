#include "engine/action.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fh::engine {
namespace {

TEST(Action, RaisesInOrderWithArguments) {
  Action<int> action;
  std::string log;
  action.Add([&](int n) { log += "a" + std::to_string(n); });
  auto b = action.Add([&](int n) { log += "b" + std::to_string(n); });
  action.Add([&](int n) { log += "c" + std::to_string(n); });
  action.Raise(1);
  EXPECT_TRUE(action.Remove(b));
  EXPECT_FALSE(action.Remove(b));
  action(2);
  EXPECT_EQ(log, "a1b1c1a2c2");
  EXPECT_EQ(action.Count(), 2u);
}

TEST(Action, ListenersChangeTheListWhileItIsRaised) {
  Action<> action;
  std::string log;
  Action<>::Token self = 0, later = 0;
  self = action.Add([&] {
    log += "s";
    action.Remove(self);              // removes itself while running
    action.Remove(later);             // and one not yet reached
    action.Add([&] { log += "n"; });  // waits for the next raise
  });
  action.Add([&] { log += "k"; });
  later = action.Add([&] { log += "x"; });
  action.Raise();
  EXPECT_EQ(log, "sk");
  action.Raise();
  EXPECT_EQ(log, "skkn");
}

TEST(Action, NestedRaiseAndClearInsideARaise) {
  Action<> action;
  int depth = 0, calls = 0;
  action.Add([&] {
    ++calls;
    if (depth++ == 0) action.Raise();  // re-entrant
  });
  action.Add([&] { action.Clear(); });
  action.Raise();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(action.Empty());
  action.Raise();
  EXPECT_EQ(calls, 2);
}

TEST(Action, SubscriptionEndsWithItsOwnerAndOutlivesTheList) {
  int calls = 0;
  auto action = std::make_unique<Action<>>();
  {
    auto subscription = action->Subscribe([&] { ++calls; });
    action->Raise();
    EXPECT_TRUE(subscription.Active());
  }
  action->Raise();
  EXPECT_EQ(calls, 1);
  auto survivor = action->Subscribe([&] { ++calls; });
  action.reset();  // the list goes first: the subscription just lets go
  EXPECT_FALSE(survivor.Active());

  // A panel that subscribes on every opening into the one member it holds stays on the list once.
  Action<> list;
  Action<>::Subscription held;
  calls = 0;
  for (int opening = 0; opening < 3; ++opening) held = list.Subscribe([&] { ++calls; });
  list.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(list.Count(), 1u);
}

TEST(Action, AListenerMayDestroyTheList) {
  auto action = std::make_unique<Action<>>();
  int after = 0;
  action->Add([&] { action.reset(); });
  action->Add([&] { ++after; });
  action->Raise();
  EXPECT_EQ(action, nullptr);
  EXPECT_EQ(after, 1);  // listeners of that raise still run; nothing touches freed memory
}

}  // namespace
}  // namespace fh::engine
