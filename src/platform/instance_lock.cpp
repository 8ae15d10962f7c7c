#include "platform/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fh::platform {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& dir, std::string& error) {
  // The lock is on the folder itself: a file in it could be deleted while this copy runs, and the next copy
  // would then lock a new file of the same name; a folder that holds the store cannot be removed under it.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "Cannot open the data folder " + dir + ": " + std::strerror(errno) + ".";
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
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace fh::platform
