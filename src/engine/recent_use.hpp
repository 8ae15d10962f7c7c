// When a cache's entries were last used, in frames and in the game's time, and how such a cache ends a frame:
// it keeps what was used lately and lets go of what was not used for a while or does not fit its budget.
#pragma once
#include <cstdint>
#include <list>
#include <string>

namespace fh::engine {

struct UseStamp {
  std::uint64_t frame = 0;  // the frame it was last used in
  double at = 0.0;          // and that frame's time, once the frame has ended
};

// Ends frame `frame`, drawn at `now`, of a cache whose keys are listed the most recently used first:
// `stampOf(key)` is an entry's stamp, `drop(key)` lets an entry go. The entries used in the frame are stamped
// with its time; then the least recently used go while `over()` holds, and those not used for `idleSeconds`;
// never one used in this frame.
template <class StampOf, class Over, class Drop>
void EndFrameOfRecent(const std::list<std::string>& recent, std::uint64_t frame, double now, double idleSeconds,
                      StampOf stampOf, Over over, Drop drop) {
  for (const std::string& key : recent) {
    UseStamp& stamp = stampOf(key);
    if (stamp.frame != frame) break;
    stamp.at = now;
  }
  while (!recent.empty()) {
    const UseStamp& stamp = stampOf(recent.back());
    if (stamp.frame == frame || (!over() && now - stamp.at < idleSeconds)) break;
    drop(recent.back());
  }
}

}  // namespace fh::engine
