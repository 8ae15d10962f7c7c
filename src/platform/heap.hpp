// How the process's heap treats the large pixel buffers of drawn art and text.
#pragma once

namespace fh::platform {

// Makes every allocation of 128 KiB or more a mapping of its own, handed back to the system when freed. Left to
// itself the allocator raises that bound after the first large free, and the images of a screen's art then
// stay in the heap between uses, so the resident size climbs well past what is drawn. Call once, early.
void ReturnLargeBuffersToSystem();

}  // namespace fh::platform
