#include "platform/sqlite_preference_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

#include "platform/files.hpp"
#include "platform/instance_lock.hpp"

namespace fh::platform {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  StoreTest() {
    char name[] = "/tmp/fh-store-XXXXXX";
    dir = ::mkdtemp(name);
    path = dir + "/preferences.db";
  }
  ~StoreTest() override { fs::remove_all(dir); }
  std::unique_ptr<SqlitePreferenceStore> Open() {
    std::string error;
    auto store = SqlitePreferenceStore::Open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // Runs body in a child process, so that what it changes about the process (a limit, the user) touches nothing
  // else; the child's exit status, 0 when body returned 0.
  static int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string dir, path;
};

TEST_F(StoreTest, ValuesSurviveReopenOnlyOnceCommitted) {
  {
    auto store = Open();
    store->SetInt("gold_count", 120);
    store->SetString("user_name", "Ann 'o\"; DROP TABLE prefs; --");
    store->SetInt("gone", 1);
    store->Commit();
    store->DeleteKey("gone");
    store->SetInt("gold_count", 90);  // paid, but the frame has not ended
    EXPECT_EQ(store->GetInt("gold_count", 0), 90);

    auto other = Open();  // what is on disk now
    EXPECT_EQ(other->GetInt("gold_count", 0), 120);
    EXPECT_TRUE(other->HasKey("gone"));
    store->Commit();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("gold_count", 0), 90);
  EXPECT_EQ(store->GetString("user_name"), "Ann 'o\"; DROP TABLE prefs; --");
  EXPECT_EQ(store->GetInt("user_name", -1), -1);  // a text is no integer
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_FALSE(store->DamagedStoreSetAside());

  store->DeleteAll();
  store->SetInt("has_run", 1200);  // a first-run reset writes its defaults in the same frame
  store->Commit();
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("has_run", 0), 1200);
  EXPECT_FALSE(store->HasKey("gold_count"));
}

TEST_F(StoreTest, DamagedStoreIsSetAsideAndNeverOverwritten) {
  const std::string junk = "this is no database, only bytes that look like none";
  ASSERT_FALSE(WriteFileAtomically(path, junk));
  std::vector<std::string> asides;
  for (int round = 0; round < 2; ++round) {
    auto store = Open();
    ASSERT_TRUE(store->DamagedStoreSetAside());
    asides.push_back(*store->DamagedStoreSetAside());
    EXPECT_EQ(ReadWholeFile(asides.back(), 1 << 20), junk);
    EXPECT_FALSE(store->HasKey("gold_count"));
    store->SetInt("gold_count", 5);
    store->Commit();
    EXPECT_TRUE(store->LastCommitError().empty());
    store.reset();
    EXPECT_FALSE(Open()->DamagedStoreSetAside());  // the fresh store is sound
    ASSERT_FALSE(WriteFileAtomically(path, junk));
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
  }
  EXPECT_NE(asides[0], asides[1]);

  // A database whose pages are damaged is set aside too.
  fs::remove(path);
  {
    auto store = Open();
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    store->Commit();
  }
  std::string bytes = *ReadWholeFile(path, 64 << 20);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
  ASSERT_FALSE(WriteFileAtomically(path, bytes));
  auto store = Open();
  EXPECT_TRUE(store->DamagedStoreSetAside());
}

// A store whose tables are not the game's own would refuse or bend every commit for as long as it is kept; it is
// set aside like a damaged one, and the fresh store in its place takes commits.
TEST_F(StoreTest, StoreOfAnotherShapeIsSetAside) {
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"a view", "CREATE TABLE t (key, value); CREATE VIEW prefs AS SELECT key, value FROM t"},
      {"abort triggers",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
       "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"},
      {"a check", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value CHECK (value < 0)) WITHOUT ROWID"},
      {"strict", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER) STRICT"},
      {"duplicate keys",
       "CREATE TABLE prefs (key, value); INSERT INTO prefs VALUES ('gems_count', 1), ('gems_count', 2)"},
      {"another table beside",
       "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
       "CREATE TABLE extra (x)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directory(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    {
      auto store = Open();
      ASSERT_TRUE(store->DamagedStoreSetAside());
      EXPECT_TRUE(fs::exists(*store->DamagedStoreSetAside()));
      EXPECT_FALSE(store->HasKey("gems_count"));
      store->SetInt("gems_count", 11000);
      store->Commit();
      EXPECT_EQ(store->LastCommitError(), "");
    }
    auto store = Open();
    EXPECT_FALSE(store->DamagedStoreSetAside());
    EXPECT_EQ(store->GetInt("gems_count", 0), 11000);
  }
}

// A store file that cannot be written keeps every change pending and says why, until it can be written again;
// then the next commit stores them without the game being started again. Run in a child, which as root takes
// an ordinary user's place so that the file's permissions bind it.
TEST_F(StoreTest, ReadOnlyStoreReportsUntilItCanBeWritten) {
  {
    auto store = Open();
    store->SetInt("gems_count", 1234);
  }
  ASSERT_EQ(InChild([&] {
              constexpr uid_t kNobody = 65534;
              if (::geteuid() == 0) {
                for (const auto& entry : fs::directory_iterator(dir))
                  (void)::chown(entry.path().c_str(), kNobody, kNobody);
                if (::chown(dir.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                  return 10;
              }
              fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
              std::string error;
              auto store = SqlitePreferenceStore::Open(path, error);
              if (!store || store->DamagedStoreSetAside()) return 11;
              store->SetInt("gems_count", 11234);
              store->Commit();
              const std::string reason = store->LastCommitError();
              if (reason.empty() || reason == "not an error" || !store->HasPendingChanges()) return 12;
              fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
              store->Commit();
              if (!store->LastCommitError().empty() || store->HasPendingChanges()) return 13;
              return 0;
            }),
            0);
  EXPECT_EQ(Open()->GetInt("gems_count", 0), 11234);
}

TEST_F(StoreTest, UnopenableFolderIsAnErrorNotDamage) {
  std::string error;
  EXPECT_FALSE(SqlitePreferenceStore::Open(dir + "/missing/preferences.db", error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

// A write that the file system refuses (here: a file-size limit, as a full disk would) is reported, and the
// changes stay pending until a later commit gets through. Run in a child so the limit touches nothing else.
TEST_F(StoreTest, FailedWriteIsReportedAndRetried) {
  Open()->SetInt("before", 1);
  ASSERT_EQ(InChild([&] {
              std::string error;
              auto store = SqlitePreferenceStore::Open(path, error);
              if (!store) return 10;
              ::signal(SIGXFSZ, SIG_IGN);
              rlimit old{};
              ::getrlimit(RLIMIT_FSIZE, &old);
              rlimit tight = old;
              tight.rlim_cur = 64 * 1024;
              ::setrlimit(RLIMIT_FSIZE, &tight);
              store->SetInt("price_paid", 1);
              store->SetString("goods", std::string(256 * 1024, 'g'));
              store->Commit();
              if (store->LastCommitError().empty() || !store->HasPendingChanges()) return 11;
              if (store->LastCommitError() == "not an error") return 14;  // the reason, not what was left after it
              store->Commit();                                            // still full
              if (store->LastCommitError().empty()) return 12;
              ::setrlimit(RLIMIT_FSIZE, &old);
              store->Commit();
              if (!store->LastCommitError().empty() || store->HasPendingChanges()) return 13;
              return 0;
            }),
            0);
  auto store = Open();
  EXPECT_EQ(store->GetInt("price_paid", 0), 1);
  EXPECT_EQ(store->GetString("goods").size(), 256 * 1024u);
}

TEST_F(StoreTest, CommitOfAFewKeysIsShort) {
  auto store = Open();
  constexpr int kFrames = 2000;  // enough to include the journal's checkpoints
  std::vector<double> micros;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (int k = 0; k < 5; ++k) store->SetInt("timer_" + std::to_string(k), frame);
    const auto start = std::chrono::steady_clock::now();
    store->Commit();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  const auto start = std::chrono::steady_clock::now();
  store->Checkpoint();
  const double checkpoint = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  std::sort(micros.begin(), micros.end());
  const double median = micros[kFrames / 2], worst = micros.back();
  std::cout << "[ figure ] commit of 5 keys: median " << median << " us, 99th percentile " << micros[kFrames * 99 / 100]
            << " us, worst " << worst << " us; checkpoint " << checkpoint << " us\n";
  RecordProperty("commit_median_us", static_cast<int>(median));
  EXPECT_LT(median, 4000.0);  // a quarter of a frame, with room for a slow disk
}

// A process killed at any moment leaves a store that opens and holds whole frames: each frame sets every key
// to the frame number and commits, so all keys must agree after every kill.
// (A writer killed mid-checkpoint is covered too.)
TEST_F(StoreTest, SurvivesKillsWithWholeFrames) {
  constexpr int kKeys = 8;
  constexpr int kKills = 30;
  std::mt19937 rng(12345);
  int lastFrame = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    if (child == 0) {
      std::string error;
      auto lock = InstanceLock::Acquire(dir, error);
      auto store = SqlitePreferenceStore::Open(path, error);
      if (!lock || !store) ::_exit(1);
      for (int frame = store->GetInt("k0", 0) + 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store->SetInt("k" + std::to_string(k), frame);
        store->Commit();
        if (frame % 50 == 0) store->Checkpoint();  // so that some kills land inside one
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 25000)(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself at kill " << kill;

    std::string error;
    auto lock = InstanceLock::Acquire(dir, error);  // the dead writer's lock is gone
    ASSERT_TRUE(lock) << error;
    auto store = SqlitePreferenceStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    ASSERT_FALSE(store->DamagedStoreSetAside());
    // Before the first commit lands nothing is stored yet, which reads as frame 0 for every key alike.
    const int frame = store->GetInt("k0", 0);
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store->GetInt("k" + std::to_string(k), 0), frame) << "kill " << kill;
    EXPECT_GE(frame, lastFrame);
    lastFrame = frame;
  }
  EXPECT_GT(lastFrame, kKills);  // the writers did get frames through
}

}  // namespace
}  // namespace fh::platform
