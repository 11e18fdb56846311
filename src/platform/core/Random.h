#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Current.h"
#include "platform/core/Math.h"

namespace coil {

// A stream of random numbers that a seed repeats exactly, on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    // From 0 up to, but not including, 1.
    float Value();
    float Range(float from, float to) { return from + (to - from) * Value(); }
    // From 0 to `count` - 1.
    int Below(int count);
    // One item of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Below(static_cast<int>(list.size()))];
    }
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state;
};

// The stream that the game's rules draw from. Decoration uses streams of its own, so that changing
// how the game looks does not change how it plays.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : stream(seed) {}

    static float Value() { return Instance().stream.Value(); }
    static float Range(float from, float to) { return Instance().stream.Range(from, to); }
    static int Below(int count) { return Instance().stream.Below(count); }
    static Vec2 InUnitCircle() { return Instance().stream.InUnitCircle(); }
    static Vec3 InUnitSphere() { return Instance().stream.InUnitSphere(); }

    template <class List>
    static auto Pick(const List& list) {
        return Instance().stream.Pick(list);
    }
    template <class List>
    static void Shuffle(List& list) {
        for (int left = static_cast<int>(list.size()); left > 1; --left) {
            std::swap(list[left - 1], list[Below(left)]);
        }
    }

private:
    RandomStream stream;
};

}  // namespace coil
