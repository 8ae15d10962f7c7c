#include "platform/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fh::platform {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& dir, std::string& error) {
  const std::string path = dir + "/fernhollow.lock";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "Cannot open the lock file " + path + ": " + std::strerror(errno) + ".";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      error = "Another copy of Fernhollow is already using the data folder " + dir + "; close it first.";
    } else {
      error = "Cannot lock the data folder " + dir + ": " + std::strerror(err) + ".";
    }
    return nullptr;
  }
  // The process number is only a hint for a person looking at the folder; the lock itself is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace fh::platform
