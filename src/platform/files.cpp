/*
 * Reads, replaces and locates the game's files with plain POSIX calls. A read first asks for a
 * write still waiting on the worker, and a write first lets earlier ones to its path land; that
 * worker in turn calls WriteFileAtomically for its own writes. An empty optional means failure
 * from a read and from ProgramDir, but success from WriteFileAtomically and CheckWritableDir,
 * where a value is the reason for the failure.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/later_writes.hpp"

namespace fh::platform {
namespace {

std::string Reason(int err) { return std::strerror(err); }

// "/x/a.txt" gives "/x", "/a.txt" gives "/" and a bare "a.txt" gives ".", so the result can always
// be opened as a folder.
std::string ParentOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// One write may take fewer bytes than it was given, so the loop goes on with the rest. On false,
// errno is still that of the failed write, and the callers build their message from it.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // A lone "/" keeps its slash: "/data//" becomes "/data", "/" stays "/".
  return path;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // Content not yet landed is held to the same limit as a file: exactly maxBytes passes, one byte
  // more reads as nothing.
  if (auto pending = PendingWrite(path)) return pending->size() <= maxBytes ? pending : std::nullopt;
  // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct ::stat info {};
  // The check is made on the open descriptor, not on the path, so what was checked is what gets
  // read even if the name is given to another file meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    if (content.size() > maxBytes) {  // it grew while being read
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return content;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content) {
  FinishLaterWrites(path);  // an earlier write handed to the worker must not land over this one
  // The temporary file is in the target's own folder because a rename replaces a file in one step
  // only within one file system. The process id keeps two processes from sharing the name.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temp + ": " + Reason(errno);
  // The content must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
    // Kept now, since close and unlink below may change errno.
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return "cannot write " + temp + ": " + Reason(err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return "cannot write " + temp + ": " + Reason(err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return "cannot replace " + path + ": " + Reason(err);
  }
  // The rename is durable only once the folder's entry is on disk.
  const int dirFd = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened is not reported as a failure: the new content already stands
  // under its name.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return std::nullopt;
}

std::string ResolveDataDir(std::string_view given) {
  if (!given.empty()) return StripTrailingSlashes(std::string(given));
  // The base directory rules: a relative XDG_DATA_HOME is invalid and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return StripTrailingSlashes(xdg) + "/fernhollow";
  }
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] != '\0') {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  }
  return StripTrailingSlashes(home) + "/.local/share/fernhollow";
}

std::string ResolveCacheDir(std::string_view givenDataDir) {
  if (!givenDataDir.empty()) return StripTrailingSlashes(std::string(givenDataDir)) + "/cache";
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
    return StripTrailingSlashes(xdg) + "/fernhollow";
  }
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] != '\0') {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    home = pw->pw_dir;
  }
  return StripTrailingSlashes(home) + "/.cache/fernhollow";
}

std::optional<std::string> CheckWritableDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "The data folder " + dir + " cannot be created: " + ec.message() + ".";
  if (!std::filesystem::is_directory(dir, ec)) return "The data folder " + dir + " is not a folder.";
  const std::string probe = dir + "/.write-test-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "The data folder " + dir + " is not writable: " + Reason(errno) + ".";
  const bool wrote = WriteAll(fd, "ok");
  // Read before close and unlink can change it; it has a meaning only when the write failed.
  const int err = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) return "The data folder " + dir + " is not writable: " + Reason(err) + ".";
  return std::nullopt;
}

std::optional<std::string> ProgramDir() {
  std::error_code ec;
  // The link names the running executable, so the answer does not depend on the working directory
  // or on how the program was started.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path().string();
}

}  // namespace fh::platform
