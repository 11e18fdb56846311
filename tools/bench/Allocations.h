#pragma once

#include <cstdint>

namespace coil::bench {

// How often the program has asked for heap memory, on any thread: every `new`, and so every container,
// string, closure and coroutine, and all that Bullet asks for. What C libraries such as the GL driver take
// with `malloc` is their own affair.
std::int64_t AllocationsSoFar();

}  // namespace coil::bench
