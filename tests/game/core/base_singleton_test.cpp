/*
 * Logs construction and destruction of two dependent singletons to show that each is built once,
 * on first use, and that ResetAll destroys them newest first and lets them be built again.
 */
#include "game/core/base_singleton.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fh::game {
namespace {

std::string g_log;

struct First : BaseSingleton<First> {
  First() { g_log += "+1"; }
  ~First() { g_log += "-1"; }
};
struct Second : BaseSingleton<Second> {
  Second() {
    // First is complete before Second's constructor ends, which gives "+1+2" and, at reset,
    // "-2-1".
    First::Instance();
    g_log += "+2";
  }
  ~Second() { g_log += "-2"; }
};

TEST(BaseSingleton, CreatedOnceAndResetNewestFirst) {
  g_log.clear();
  Second& a = Second::Instance();
  EXPECT_EQ(&a, &Second::Instance());
  EXPECT_EQ(g_log, "+1+2");
  SingletonRegistry::ResetAll();
  EXPECT_EQ(g_log, "+1+2-2-1");
  EXPECT_FALSE(First::Exists());
  Second::Instance();  // a second game in the same process builds them again
  EXPECT_TRUE(First::Exists());
  SingletonRegistry::ResetAll();
}

}  // namespace
}  // namespace fh::game
