// Crash-safe file writes that the caller does not wait for: the write, its sync, the rename and the folder's
// sync happen on a worker, so a frame that saves a file is not held up by the disk. Until a write has landed,
// ReadWholeFile of its path reads the content handed over, so the game sees what it wrote at once; a crash
// before it lands leaves the old file whole. Writes land in the order they were handed over.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace fh::platform {

// Writes `content` to `path` as WriteFileAtomically does, soon. A failure is dropped, as the callers of such
// writes do with it: a file that did not land reads as it was before.
void WriteFileAtomicallyLater(const std::string& path, std::string content);
// The same with the content made on the worker (an encoding too slow for a frame); until it lands, the file
// reads as it was. `make` gives none when there is nothing to write.
void WriteFileAtomicallyLater(const std::string& path, std::function<std::optional<std::string>()> make);

// The content of a write to `path` that has not landed yet, if any.
[[nodiscard]] std::optional<std::string> PendingWrite(const std::string& path);
// Waits until every write handed over so far has landed; with a path, those of that path.
void FinishLaterWrites(const std::string& path = {});

}  // namespace fh::platform
