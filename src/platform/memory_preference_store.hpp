// A preference store that lives only in memory: for tests and for a game that runs without a data folder.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/preference_store.hpp"

namespace fh::platform {

// Setters change one ordered map directly and readers look in the same map, so a change shows at
// once and is gone with the object. A key holds one value of one type, and the last write decides
// which.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  [[nodiscard]] bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  [[nodiscard]] int GetInt(std::string_view key, int fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A value of the other type counts as absent here and is not converted: after SetString("a",
    // "5"), HasKey("a") is true, yet GetInt("a", 7) returns 7.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
  }
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
  }
  void SetInt(std::string_view key, int value) override { values_.insert_or_assign(std::string(key), value); }
  void SetString(std::string_view key, std::string_view value) override {
    values_.insert_or_assign(std::string(key), std::string(value));
  }
  void DeleteKey(std::string_view key) override {
    // Deleting an absent key does nothing.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  [[nodiscard]] std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    // The map iterates in key order, so the names come out sorted.
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
  }
  [[nodiscard]] std::optional<std::string> GetText(std::string_view key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
  }
  void Commit() override {}

 private:
  // The transparent comparator lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace fh::platform
