#pragma once

#include <cstdint>
#include <string_view>

namespace coil {

// What an object is to those who touch it. The name is a literal.
struct Tag {
    std::string_view name;

    constexpr bool operator==(const Tag&) const = default;
};

// One of 32 groups of objects, which decide what collides, what rays hit and what cameras see.
struct Layer {
    int index = 0;

    constexpr bool operator==(const Layer&) const = default;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index) & 1; }
    constexpr std::uint32_t Bits() const { return bits; }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

private:
    std::uint32_t bits = 0;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask::FromBits(a.Bits() | b.Bits());
}
constexpr LayerMask operator|(Layer a, Layer b) {
    return LayerMask(a) | LayerMask(b);
}

}  // namespace coil
