// Whole-file reads, crash-safe file writes and the data folder: where it is and whether it can be written.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fh::platform {

// The whole content of a regular file of at most maxBytes, or nothing when it cannot be read, is something else
// (a pipe, a device, a folder) or is larger. Every file the game reads comes through here: a file in the data
// folder may have been replaced by anything, and a read must neither wait forever nor fill the memory. A write
// to it handed to the worker (later_writes.hpp) and not yet landed reads as written.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Writes to a temporary name beside the file, syncs it, renames it over the file and syncs the folder, so a
// reader sees either the old content or the new one. On failure returns a one-line reason and leaves the old file.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view content);

// The data folder: the given one when not empty, else $XDG_DATA_HOME/fernhollow, else ~/.local/share/fernhollow.
// No trailing slash.
[[nodiscard]] std::string ResolveDataDir(std::string_view given = {});

// The cache folder: beside a given data folder ("cache" in it), else $XDG_CACHE_HOME/fernhollow, else
// ~/.cache/fernhollow. No trailing slash.
[[nodiscard]] std::string ResolveCacheDir(std::string_view givenDataDir = {});

// Creates the folder when missing and proves it writable by creating and removing a file there. On failure
// returns one line fit to show the player.
[[nodiscard]] std::optional<std::string> CheckWritableDir(const std::string& dir);

// The folder of the running program, when the system tells it.
[[nodiscard]] std::optional<std::string> ProgramDir();

}  // namespace fh::platform
