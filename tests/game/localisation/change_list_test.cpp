#include "game/localisation/change_list.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fh::game {
namespace {

TEST(ChangeList, RaisesInOrderAndForgetsEndedSubscriptions) {
  ChangeList list;
  std::string log;
  Subscription a = list.Subscribe([&] { log += "a"; });
  Subscription b = list.Subscribe([&] { log += "b"; });
  {
    Subscription c = list.Subscribe([&] { log += "c"; });
    list.Raise();
  }
  b.Reset();
  list.Raise();
  EXPECT_EQ(log, "abca");
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_TRUE(a.Active());
  EXPECT_FALSE(b.Active());
}

TEST(ChangeList, MayChangeWhileRaised) {
  ChangeList list;
  std::string log;
  Subscription late;
  Subscription added;
  Subscription self;
  self = list.Subscribe([&] {
    log += "s";
    self.Reset();  // ends itself mid-call
    late.Reset();  // ends one that has not run yet
    added = list.Subscribe([&] { log += "n"; });
  });
  Subscription keeps = list.Subscribe([&] { log += "k"; });
  late = list.Subscribe([&] { log += "l"; });
  list.Raise();
  EXPECT_EQ(log, "sk");  // the one added meanwhile waits for the next raise
  list.Raise();
  EXPECT_EQ(log,
            "sk"
            "kn");

  Subscription clears = list.Subscribe([&] { list.Clear(); });
  Subscription after = list.Subscribe([&] { log += "x"; });
  list.Raise();
  EXPECT_EQ(log,
            "skkn"
            "kn");
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(after.Active());
}

TEST(ChangeList, AHolderIsOnTheListOnceAndMayOutliveIt) {
  int calls = 0;
  Subscription held;
  {
    ChangeList list;
    // Subscribing again on every opening replaces the earlier entry instead of adding one.
    for (int opening = 0; opening < 3; ++opening) held = list.Subscribe([&] { ++calls; });
    list.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Count(), 1u);
  }
  EXPECT_FALSE(held.Active());
  held.Reset();  // the list is gone; nothing to reach

  std::optional<ChangeList> owner(std::in_place);
  Subscription ends = owner->Subscribe([&] { owner.reset(); });  // the raise ends the list's owner
  Subscription next = owner->Subscribe([&] { ++calls; });
  owner->Raise();
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace fh::game
