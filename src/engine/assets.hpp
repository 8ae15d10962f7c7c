// Finds the game's files by resource name across the asset folders, first match wins.
//
// The search order is: a folder given with --assets (readable forms), the build's generated assets
// (scrambled levels and tables, synthesised sounds), the repository's readable assets, the installed data folder.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh::engine {

// No asset file is larger (the longest music is some 8 MiB); a larger one is not the game's.
inline constexpr std::size_t kMaxAssetBytes = 64u << 20;

class Assets {
 public:
  // The standard roots for this build, with an optional override folder searched first.
  static Assets Standard(const std::optional<std::filesystem::path>& overrideDir);
  explicit Assets(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

  // The first existing file at root/relative, e.g. Find("sound/flip_card.wav").
  [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view relative) const;
  // The whole file as bytes, or nothing when it is missing or unreadable.
  [[nodiscard]] std::optional<std::string> Read(std::string_view relative) const;
  [[nodiscard]] const std::vector<std::filesystem::path>& Roots() const { return roots_; }

 private:
  std::vector<std::filesystem::path> roots_;
};

// A resource read through the live context's asset folders; nothing, with `error` set to "NAME: reason", when
// there is no context or no such file.
[[nodiscard]] std::optional<std::string> ReadResource(std::string_view resource, std::string* error);

}  // namespace fh::engine
