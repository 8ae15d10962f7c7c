// The preference store on disk: every value is held in memory, and the changes of a frame are written to an
// SQLite file as one transaction, so related values are stored together or not at all.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/preference_store.hpp"

struct sqlite3;

namespace fh::platform {

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens or creates the store at path. A file that is not a sound store is renamed aside (never over another
  // file) and a fresh store starts in its place. Nothing with `error` set when even a fresh store cannot be made.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, std::string& error);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  [[nodiscard]] bool HasKey(std::string_view key) const override;
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const override;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  [[nodiscard]] std::vector<std::string> Keys() const override;
  [[nodiscard]] std::optional<std::string> GetText(std::string_view key) const override;
  void Commit() override;

  // Where a damaged store was put when this one was opened, so the player can be told; nothing when none was.
  [[nodiscard]] const std::optional<std::string>& DamagedStoreSetAside() const { return setAside_; }
  // The reason the last commit failed (a full disk, say); empty after a commit that succeeded. Failed changes
  // stay pending and go with the next commit.
  [[nodiscard]] const std::string& LastCommitError() const { return lastError_; }
  [[nodiscard]] bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }

  // Moves the journal into the main file: the one step that waits for the disk (some milliseconds), so commits
  // never do it by themselves until the journal grows large; call it at a moment when a hitch does not show, such
  // as when the window is hidden. Closing the store does it too.
  void Checkpoint();
  static constexpr int kForcedCheckpointPages = 4096;  // about 16 MiB of journal

 private:
  using Value = std::variant<int, std::string>;
  SqlitePreferenceStore(sqlite3* db, std::map<std::string, Value, std::less<>> values)
      : db_(db), values_(std::move(values)) {}
  void Stage(std::string_view key, std::optional<Value> value);
  bool WritePending();
  void WatchJournal();
  bool ReconnectIfWritableAgain();

  sqlite3* db_;
  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nothing: delete the key
  bool clearAll_ = false;                                             // delete every key first
  int journalPages_ = 0;                                              // in the journal after the last commit
  std::optional<std::string> setAside_;
  std::string lastError_;
};

}  // namespace fh::platform
