/*
 * Steers glibc's malloc through calls of its own, hence the guards.
 */
#include "platform/core/Heap.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace coil::heap {

void KeepFreed() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    // Setting these by hand also stops glibc from adjusting its thresholds as the program runs.
    mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

void HandBackFreed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace coil::heap
