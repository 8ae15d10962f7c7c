#include "platform/heap.hpp"

#include <malloc.h>

namespace fh::platform {

void ReturnLargeBuffersToSystem() {
  constexpr int kLargeBytes = 128 * 1024;
  (void)mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  // One heap for every thread. The game draws on one thread and its worker mostly sleeps; with a heap of the
  // worker's own beside the game's, the resident size grew by two megabytes over hundreds of levels in which
  // the live blocks grew by less than one, where one heap, its free pages handed back, stays flat.
  (void)mallopt(M_ARENA_MAX, 1);
}

void ReturnFreePages() { (void)malloc_trim(0); }

}  // namespace fh::platform
