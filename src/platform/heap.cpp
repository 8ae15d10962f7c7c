#include "platform/heap.hpp"

#include <malloc.h>

namespace fh::platform {

void ReturnLargeBuffersToSystem() {
  constexpr int kLargeBytes = 128 * 1024;
  (void)mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  // The game draws on one thread; the file writer and the libraries' helpers need no heap of their own each.
  (void)mallopt(M_ARENA_MAX, 2);
}

void ReturnFreePages() { (void)malloc_trim(0); }

}  // namespace fh::platform
