/*
 * Resolves resource names to files by trying a list of root folders in order, a list fixed when
 * the Assets is built. Read relies on Find, and ReadResource on the context's Assets, so a lookup
 * by name follows one order throughout.
 */
#include "engine/assets.hpp"

#include "engine/context.hpp"

#include "platform/files.hpp"

#include <algorithm>

namespace fh::engine {

Assets Assets::Standard(const std::optional<std::filesystem::path>& overrideDir) {
  std::vector<std::filesystem::path> roots;
  // Added without a check that it exists: a missing folder just never matches in Find.
  if (overrideDir) roots.push_back(*overrideDir);
  // An installed game keeps its data at ../share/fernhollow beside bin/, wherever it was installed.
  std::error_code ec;
  // A program in /opt/game/bin gives /opt/game/share/fernhollow, searched ahead of the compiled-in
  // folders below.
  if (const auto program = platform::ProgramDir()) {
    const auto beside = std::filesystem::path(*program).parent_path() / "share" / "fernhollow";
    if (std::filesystem::is_directory(beside, ec)) roots.push_back(beside);
  }
  // An installed game has only the data folder; a build tree has the generated and the readable assets.
  for (const char* dir : {FH_BUILD_ASSETS, FH_SOURCE_ASSETS, FH_DATA_DIR}) {
    // Paths are compared as spelled, which keeps a folder already listed from being searched
    // twice.
    if (std::filesystem::is_directory(dir, ec) &&
        std::find(roots.begin(), roots.end(), std::filesystem::path(dir)) == roots.end())
      roots.emplace_back(dir);
  }
  return Assets(std::move(roots));
}

std::optional<std::filesystem::path> Assets::Find(std::string_view relative) const {
  for (const auto& root : roots_) {
    std::filesystem::path p = root / std::filesystem::path(relative);
    // With an error code, a folder that cannot be examined counts as no match instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view relative) const {
  auto path = Find(relative);
  if (!path) return std::nullopt;
  // Only the first match is tried; if reading it fails, later roots are not consulted.
  return platform::ReadWholeFile(path->string(), kMaxAssetBytes);
}

std::optional<std::string> ReadResource(std::string_view resource, std::string* error) {
  if (!HasContext() || !Ctx().assets) {
    if (error) *error = std::string(resource) + ": no asset folders";
    return std::nullopt;
  }
  auto text = Ctx().assets->Read(resource);
  if (!text && error) *error = std::string(resource) + ": not found";
  return text;
}

}  // namespace fh::engine
