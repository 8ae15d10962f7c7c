#include "platform/instance_lock.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fh::platform {
namespace {

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  char name[] = "/tmp/fh-lock-XXXXXX";
  const std::string dir = ::mkdtemp(name);
  std::string error;
  auto first = InstanceLock::Acquire(dir, error);
  ASSERT_TRUE(first) << error;

  // Another process on the same folder is refused with a plain reason.
  const pid_t child = ::fork();
  if (child == 0) {
    std::string childError;
    auto second = InstanceLock::Acquire(dir, childError);
    ::_exit(!second && childError.find("Another copy") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_FALSE(InstanceLock::Acquire(dir, error));
  EXPECT_NE(error.find(dir), std::string::npos);

  // Whatever is deleted in the folder while the first copy runs, the folder stays locked.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
  EXPECT_FALSE(InstanceLock::Acquire(dir, error));
  first.reset();
  EXPECT_TRUE(InstanceLock::Acquire(dir, error));
  EXPECT_FALSE(InstanceLock::Acquire(dir + "/missing", error));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fh::platform
