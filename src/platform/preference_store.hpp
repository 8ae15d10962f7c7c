// The key-value preference store: integers and texts, read from memory, written through at frame ends.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh::platform {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
  [[nodiscard]] virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Every stored key, in order; and a key's text when it holds a text rather than an integer.
  [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
  [[nodiscard]] virtual std::optional<std::string> GetText(std::string_view key) const = 0;
  virtual void DeleteAll() = 0;

  // Writes everything changed since the last call as one transaction. The frame loop calls it once a frame.
  virtual void Commit() = 0;
};

}  // namespace fh::platform
