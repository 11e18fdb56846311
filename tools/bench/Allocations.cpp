/*
 * Counts requests for heap memory by replacing the global operator new and Bullet's allocator,
 * both of which go through Allocate. Memory comes from posix_memalign, so plain free can release
 * it whatever its alignment.
 */
#include "bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace coil::bench {
namespace {

std::atomic<std::int64_t> allocations;

void* Allocate(size_t size, size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = nullptr;
    // posix_memalign refuses alignments smaller than a pointer, hence the maximum. Failure becomes
    // null, which OrThrow turns into bad_alloc for operator new, while Bullet gets the null
    // itself.
    return posix_memalign(&memory, std::max(alignment, sizeof(void*)), size) == 0 ? memory : nullptr;
}

void* OrThrow(void* memory) {
    return memory ? memory : throw std::bad_alloc();
}

[[maybe_unused]] const bool countsBullet = [] {
    btAlignedAllocSetCustom([](size_t size) { return Allocate(size, alignof(std::max_align_t)); }, std::free);
    return true;
}();

}  // namespace

std::int64_t AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace coil::bench

// The standard library's other forms end up in these.
void* operator new(size_t size, std::align_val_t alignment) {
    return coil::bench::OrThrow(coil::bench::Allocate(size, static_cast<size_t>(alignment)));
}
void* operator new(size_t size) {
    return coil::bench::OrThrow(coil::bench::Allocate(size, alignof(std::max_align_t)));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
