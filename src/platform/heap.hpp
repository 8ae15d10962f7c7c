// How the process's heap treats the large pixel buffers of drawn art and text.
#pragma once

namespace fh::platform {

// Makes every allocation of 128 KiB or more a mapping of its own, handed back to the system when freed. Left to
// itself the allocator raises that bound after the first large free, and the images of a screen's art then
// stay in the heap between uses, so the resident size climbs well past what is drawn. Call once, early.
void ReturnLargeBuffersToSystem();

// Hands the heap's free pages back to the system. Small blocks freed when a screen goes (its nodes, texts and
// parsed art) leave whole pages free inside the heap that the allocator keeps otherwise; called when the view
// changes, under the curtain, where a millisecond is not seen.
void ReturnFreePages();

}  // namespace fh::platform
