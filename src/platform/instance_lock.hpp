// Keeps a second copy of the game off a data folder that one copy already uses: an advisory lock on the folder
// itself, held for the life of this object and dropped by the system when the process ends in any way.
#pragma once
#include <memory>
#include <string>

namespace fh::platform {

class InstanceLock {
 public:
  // The lock on dir, or nothing with `error` set to one line fit to show the player.
  static std::unique_ptr<InstanceLock> Acquire(const std::string& dir, std::string& error);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace fh::platform
