#include "platform/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace fh::platform {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// A prepared statement that finalises itself. It keeps the reason it could not be prepared, which the next call
// on the connection would otherwise clear.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (!Ok()) error_ = sqlite3_errmsg(db);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  [[nodiscard]] bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  [[nodiscard]] const std::string& Error() const { return error_; }
  sqlite3_stmt* operator*() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
  std::string error_;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string Text(const unsigned char* text, int bytes) {
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

// The store's one table. A value column without a declared type keeps integers and texts as they were given.
// SQLite keeps this text as it was written, so a store of ours shows exactly it and nothing else.
constexpr const char* kSchema = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

enum class Schema { Empty, Ours, Other, Unreadable };

// Whether the file holds nothing yet, our table alone, or anything else: a view, a trigger, a check, another
// table or index, or a table of that name in another form would make commits fail, or take values other than
// those written, for as long as the file is kept.
Schema ReadSchema(sqlite3* db) {
  Statement list(db, "SELECT type, name, sql FROM sqlite_master");
  if (!list.Ok()) return Schema::Unreadable;
  int rows = 0;
  bool ours = false;
  for (;;) {
    const int rc = sqlite3_step(*list);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) return Schema::Unreadable;
    ++rows;
    auto column = [&](int i) { return Text(sqlite3_column_text(*list, i), sqlite3_column_bytes(*list, i)); };
    ours = column(0) == "table" && column(1) == "prefs" && column(2) == kSchema;
  }
  if (rows == 0) return Schema::Empty;
  return rows == 1 && ours ? Schema::Ours : Schema::Other;
}

// Opens path, sets the journal up and reads every value. Nothing when that fails; `damaged` then tells a file
// that is no sound store of ours (to be set aside) from one that cannot be opened at all.
sqlite3* OpenAndLoad(const std::string& path, Values& values, bool& damaged, std::string& error) {
  damaged = false;
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  auto fail = [&](bool isDamage) -> sqlite3* {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    damaged = isDamage;
    sqlite3_close_v2(db);
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(false);
  sqlite3_extended_result_codes(db, 1);
  // The first read of the schema is where a file that is not a database shows itself.
  // Write-ahead journal: a commit appends to it without waiting for the disk, and a process killed at any moment
  // leaves whole transactions. Checkpoints are left to Checkpoint().
  if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL") ||
      !Exec(db, "PRAGMA wal_autocheckpoint=0") || !Exec(db, "PRAGMA journal_size_limit=4194304")) {
    const int code = sqlite3_errcode(db) & 0xff;
    return fail(code == SQLITE_NOTADB || code == SQLITE_CORRUPT);
  }
  {
    Statement check(db, "PRAGMA quick_check");
    if (!check.Ok() || sqlite3_step(*check) != SQLITE_ROW) return fail(true);
    if (Text(sqlite3_column_text(*check, 0), sqlite3_column_bytes(*check, 0)) != "ok") return fail(true);
  }
  switch (ReadSchema(db)) {
    case Schema::Empty:
      if (!Exec(db, kSchema)) {
        const int code = sqlite3_errcode(db) & 0xff;
        return fail(code == SQLITE_NOTADB || code == SQLITE_CORRUPT);
      }
      break;
    case Schema::Ours:
      break;
    case Schema::Other:
      error = "the store holds other tables, views, triggers or rules than the game's own";
      damaged = true;
      sqlite3_close_v2(db);
      return nullptr;
    case Schema::Unreadable:
      return fail(true);
  }
  Statement read(db, "SELECT key, value FROM prefs");
  if (!read.Ok()) return fail(true);
  for (;;) {
    rc = sqlite3_step(*read);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) return fail((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB);
    std::string key = Text(sqlite3_column_text(*read, 0), sqlite3_column_bytes(*read, 0));
    if (sqlite3_column_type(*read, 1) == SQLITE_INTEGER) {
      values.insert_or_assign(std::move(key), static_cast<int>(sqlite3_column_int64(*read, 1)));
    } else {
      values.insert_or_assign(std::move(key), Text(sqlite3_column_text(*read, 1), sqlite3_column_bytes(*read, 1)));
    }
  }
  sqlite3_busy_timeout(db, 0);  // a commit that would wait fails at once and is tried again next frame
  return db;
}

// A name beside path that nothing uses yet.
std::string FreeAsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".damaged-" + stamp;
  std::error_code ec;
  std::string name = base;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool SetAside(const std::string& path, const std::string& aside, std::string& error) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = "cannot set the damaged store aside: " + ec.message();
    return false;
  }
  // The journal belongs to the damaged file: keep it with it; the shared-memory index is rebuilt on open.
  if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
  fs::remove(path + "-shm", ec);
  return true;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, std::string& error) {
  Values values;
  bool damaged = false;
  sqlite3* db = OpenAndLoad(path, values, damaged, error);
  std::optional<std::string> aside;
  if (db == nullptr) {
    if (!damaged) {
      error = "cannot open " + path + ": " + error;
      return nullptr;
    }
    aside = FreeAsideName(path);
    if (!SetAside(path, *aside, error)) return nullptr;
    values.clear();
    db = OpenAndLoad(path, values, damaged, error);
    if (db == nullptr) {
      error = "cannot start a fresh store at " + path + ": " + error;
      return nullptr;
    }
  }
  auto store = std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(db, std::move(values)));
  store->path_ = path;
  store->setAside_ = std::move(aside);
  store->WatchJournal();
  return store;
}

void SqlitePreferenceStore::WatchJournal() {
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<SqlitePreferenceStore*>(self)->journalPages_ = pages;
        return SQLITE_OK;
      },
      this);
}

bool SqlitePreferenceStore::ReconnectIfWritableAgain() {
  // A file that could not be written when it was opened stays read-only to that connection for good; once the
  // file may be written again, a new connection takes its place. The old one goes first, or the new one would
  // share its read-only journal index. What the new one reads is dropped: memory holds more.
  if (db_ != nullptr && (sqlite3_db_readonly(db_, "main") != 1 || ::access(path_.c_str(), W_OK) != 0)) return false;
  sqlite3_close_v2(db_);
  // The journal files take the store's permissions when they are made, so those made while it was read-only
  // are read-only too: they follow the store now.
  struct ::stat store {};
  if (::stat(path_.c_str(), &store) == 0) {
    for (const char* suffix : {"-wal", "-shm"}) {
      const std::string journal = path_ + suffix;
      if (::access(journal.c_str(), F_OK) == 0 && ::access(journal.c_str(), W_OK) != 0)
        (void)::chmod(journal.c_str(), store.st_mode & 07777);
    }
  }
  Values ignored;
  bool damaged = false;
  std::string error;
  db_ = OpenAndLoad(path_, ignored, damaged, error);
  if (db_ == nullptr) {
    lastError_ = "cannot open the store again: " + error;
    return false;
  }
  WatchJournal();
  return sqlite3_db_readonly(db_, "main") != 1;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  Commit();
  sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void SqlitePreferenceStore::Stage(std::string_view key, std::optional<Value> value) {
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  }
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Stage(key, Value(value)); }
void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  Stage(key, Value(std::string(value)));
}
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Stage(key, std::nullopt); }

void SqlitePreferenceStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearAll_ = true;
}

void SqlitePreferenceStore::Commit() {
  if (!HasPendingChanges()) return;
  bool written = db_ != nullptr && WritePending();
  if (!written) {
    if (db_ != nullptr) Exec(db_, "ROLLBACK");
    written = ReconnectIfWritableAgain() && WritePending();
    if (!written && db_ != nullptr) Exec(db_, "ROLLBACK");
  }
  if (!written) return;
  pending_.clear();
  clearAll_ = false;
  lastError_.clear();
  if (journalPages_ >= kForcedCheckpointPages) Checkpoint();
}

void SqlitePreferenceStore::Checkpoint() {
  if (db_ != nullptr &&
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
    journalPages_ = 0;
  }
}

bool SqlitePreferenceStore::WritePending() {
  // The reason is taken where the step fails: finishing the statements afterwards clears it.
  auto fail = [this](std::string reason = {}) {
    lastError_ = reason.empty() ? sqlite3_errmsg(db_) : std::move(reason);
    return false;
  };
  if (!Exec(db_, "BEGIN IMMEDIATE")) return fail();
  if (clearAll_ && !Exec(db_, "DELETE FROM prefs")) return fail();
  Statement upsert(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.Ok()) return fail(upsert.Error());
  if (!remove.Ok()) return fail(remove.Error());
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* stmt = value ? *upsert : *remove;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(stmt, 2, *i);
      } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) return fail();
  }
  return Exec(db_, "COMMIT") || fail();
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

std::optional<std::string> SqlitePreferenceStore::GetText(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::nullopt;
}

}  // namespace fh::platform
