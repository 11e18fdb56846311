/*
 * Draws repeatable random numbers: each call goes through Next, which steps a 64-bit state and
 * returns the upper half of its scrambled value.
 */
#include "platform/core/Random.h"

namespace coil {

// SplitMix64: small, fast, and good from any seed.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::Value() {
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomStream::Below(int count) {
    // Takes the upper half of the product: a draw of 0x80000000 with count 6 gives 3, and a count
    // below 1 gives 0.
    return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint64_t>(std::max(count, 0))) >> 32);
}

Vec2 RandomStream::InUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace coil
