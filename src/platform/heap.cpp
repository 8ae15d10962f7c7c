#include "platform/heap.hpp"

#include <malloc.h>

namespace fh::platform {

void ReturnLargeBuffersToSystem() {
  constexpr int kLargeBytes = 128 * 1024;
  (void)mallopt(M_MMAP_THRESHOLD, kLargeBytes);
}

}  // namespace fh::platform
