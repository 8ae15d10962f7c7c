// The drawings that a start's first frame reads back from the art cache, read ahead at the next start: their
// names are kept in the cache folder after the first frame, and at the next start the game's worker reads and
// decodes them while the game boots, in the order the frame wants them, so that the frame finds them decoded.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/image.hpp"
#include "platform/later_writes.hpp"

namespace fh::engine {

class FirstFrameArt {
 public:
  // The most drawings read ahead: about a start screen's pictures.
  static constexpr std::size_t kMostAhead = 24;

  // Hands the reading of the drawings the last start's first frame read to the worker. `read` reads and decodes
  // one cache file.
  void ReadAhead(const std::string& cacheDir,
                 const std::function<std::optional<platform::Image>(const std::string&)>& read);
  // The drawing of cache file `path` when the worker read it ahead (waited for if it is at it just now); none when
  // it did not begin it, and the caller reads it itself.
  [[nodiscard]] std::optional<std::optional<platform::Image>> Take(const std::string& path);
  // Whether the first frame is being made.
  [[nodiscard]] bool Open() const { return !over_ && !listPath_.empty(); }
  // Tells that the frame read cache file `path`, which it then wants at the next start.
  void Read(const std::string& path);
  // The first frame is over: when it was drawn, the names of what it read are kept for the next start (a first
  // frame not drawn, as the driver's, tells nothing). What was read ahead but not wanted is let go.
  void FrameOver(bool drawn);

 private:
  std::string listPath_;
  std::vector<std::string> listed_, read_;
  // A drawing being read ahead; whoever claims it first, the worker or the frame, reads it. The frame reads one
  // from the end of the list while it waits for the worker to finish another.
  struct Ahead {
    std::string path;
    std::shared_ptr<std::atomic<bool>> claimed;
    std::optional<std::optional<platform::Image>> readByFrame;
    platform::Later<std::optional<platform::Image>> image;
  };
  // The last drawing of the list that nobody has begun, claimed for the frame; none when there is none.
  Ahead* LastNotBegun();
  std::function<std::optional<platform::Image>(const std::string&)> readFn_;
  std::vector<std::string> order_;  // the paths read ahead, in the order the frame wants them
  std::unordered_map<std::string, Ahead> ahead_;
  bool over_ = false;
};

}  // namespace fh::engine
