#pragma once

// What becomes of freed memory. Both do nothing where the allocator takes no advice.
namespace coil::heap {

// Software GL takes and frees megabytes in every frame. Left to itself, the allocator may hand them back to
// the system each time, and then frames take twice as long for seconds on end.
void KeepFreed();
// For when much has been freed for good.
void HandBackFreed();

}  // namespace coil::heap
