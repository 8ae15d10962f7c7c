#include "platform/files.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/later_writes.hpp"

namespace fh::platform {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  TempDir() {
    char name[] = "/tmp/fh-files-XXXXXX";
    path = ::mkdtemp(name);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string path;
};

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string file = dir.path + "/list";
  EXPECT_FALSE(ReadWholeFile(file, 64));
  ASSERT_FALSE(WriteFileAtomically(file, std::string("one\0two", 7)));
  EXPECT_EQ(ReadWholeFile(file, 64), std::string("one\0two", 7));
  ASSERT_FALSE(WriteFileAtomically(file, "three"));
  EXPECT_EQ(ReadWholeFile(file, 64), "three");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

  // A folder that does not exist: a reason, and nothing written.
  const auto error = WriteFileAtomically(dir.path + "/missing/list", "x");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("missing"), std::string::npos);
}

// A file in the data folder may have been swapped for anything: only a regular file within the bound is read,
// and nothing else makes the read wait or fill the memory.
TEST(Files, ReadTakesOnlyARegularFileWithinItsBound) {
  TempDir dir;
  const std::string fifo = dir.path + "/fifo", zero = dir.path + "/zero", big = dir.path + "/big";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", zero);
  ASSERT_FALSE(WriteFileAtomically(big, std::string(65, 'x')));
  for (const std::string& path : {fifo, zero, big, dir.path}) EXPECT_FALSE(ReadWholeFile(path, 64)) << path;
  EXPECT_EQ(ReadWholeFile(big, 65), std::string(65, 'x'));
}

// A write handed to the worker reads as written at once and lands on disk in the order handed over; a write
// made in place after it is not overtaken; a bounded read refuses a larger file.
TEST(Files, WritesLaterReadAtOnceAndLandInOrder) {
  TempDir dir;
  const std::string file = dir.path + "/rivals";
  for (int i = 0; i < 20; ++i) WriteFileAtomicallyLater(file, "round " + std::to_string(i));
  EXPECT_EQ(ReadWholeFile(file, 64), "round 19");
  FinishLaterWrites();
  EXPECT_FALSE(PendingWrite(file));
  EXPECT_EQ(ReadWholeFile(file, 64), "round 19");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

  WriteFileAtomicallyLater(file, "handed over");
  ASSERT_FALSE(WriteFileAtomically(file, "written in place"));
  FinishLaterWrites();
  EXPECT_EQ(ReadWholeFile(file, 64), "written in place");

  // Content made on the worker is not there to read until it lands; nothing made, nothing written.
  const std::string drawn = dir.path + "/drawn";
  WriteFileAtomicallyLater(drawn, [] { return std::optional<std::string>("pixels"); });
  WriteFileAtomicallyLater(dir.path + "/none", [] { return std::optional<std::string>(); });
  FinishLaterWrites();
  EXPECT_EQ(ReadWholeFile(drawn, 64), "pixels");
  EXPECT_FALSE(fs::exists(dir.path + "/none"));

  EXPECT_EQ(ReadWholeFile(drawn, 6), "pixels");
  EXPECT_FALSE(ReadWholeFile(drawn, 5));
  WriteFileAtomicallyLater(drawn, std::string(10, 'x'));
  EXPECT_FALSE(ReadWholeFile(drawn, 5));
  FinishLaterWrites();
}

// Work handed to the worker is done in its turn among the writes: it finds the write handed over before it on
// disk, and not the one handed over after it; its outcome is there to pick up once it is done.
TEST(Files, WorkLaterRunsInItsTurnAmongTheWrites) {
  TempDir dir;
  const std::string file = dir.path + "/picture";
  auto onDisk = [file] {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  WriteFileAtomicallyLater(file, "first");
  auto seen = RunLater(onDisk);
  WriteFileAtomicallyLater(file, "second");
  auto seenAfter = RunLater(onDisk);
  FinishLaterWork();
  ASSERT_TRUE(seen.Done());
  ASSERT_TRUE(seenAfter.Done());
  EXPECT_EQ(seen.Take(), "first");
  EXPECT_EQ(seenAfter.Take(), "second");
  FinishLaterWrites();
}

TEST(Files, DataDirFollowsOptionThenXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_DATA_HOME", "/data/", 1);
  EXPECT_EQ(ResolveDataDir("/given/dir/"), "/given/dir");
  EXPECT_EQ(ResolveDataDir(), "/data/fernhollow");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(ResolveDataDir(), "/home/ann/.local/share/fernhollow");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ResolveDataDir(), "/home/ann/.local/share/fernhollow");
  oldXdg ? ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST(Files, WritableCheckCreatesFolderOrGivesOneLine) {
  TempDir dir;
  EXPECT_FALSE(CheckWritableDir(dir.path + "/a/b"));
  EXPECT_TRUE(fs::is_directory(dir.path + "/a/b"));
  ASSERT_FALSE(WriteFileAtomically(dir.path + "/plain", "x"));
  const auto error = CheckWritableDir(dir.path + "/plain/sub");  // under a file
  ASSERT_TRUE(error);
  EXPECT_EQ(error->find('\n'), std::string::npos);
  EXPECT_NE(error->find(dir.path + "/plain/sub"), std::string::npos);
}

}  // namespace
}  // namespace fh::platform
