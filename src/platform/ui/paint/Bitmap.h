#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace coil {

// Pixels in rows from the top down.
template <class Pixel>
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(size.x * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

using GrayBitmap = Bitmap<std::uint8_t>;
// Red, green, blue and alpha, with the colour multiplied by the alpha.
using ColorBitmap = Bitmap<glm::u8vec4>;

}  // namespace coil
