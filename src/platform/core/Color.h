/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. The float operators
 * work channel by channel and do not clamp, so sums and brightened colours may leave 0 to 1 until
 * the conversion to bytes cuts them off.
 */
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace coil {

// A colour as it appears on screen, with straight alpha. Channels normally run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb) {
        // For 0x3d8bff, a shift of 16 leaves 0x3d, which is 61, and so red is about 0.24.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, unlike `Shaded`.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// A colour at 8 bits a channel, as vertices hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float value) {
        // The cast truncates, so adding a half rounds to the nearest byte: 0.5 gives 127.5, then
        // 128. Clamping first keeps the result within a byte.
        return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    }
};

}  // namespace coil
