#include "platform/ui/paint/DistanceField.h"

#include <array>

namespace coil {
namespace {

constexpr Vec2 kNoEdge{10'000, 10'000};
constexpr int kSolid = 255;

bool IsOnEdge(const GrayBitmap& coverage, int x, int y) {
    const int own = coverage.At(x, y);
    if (own < kSolid) return own > 0;
    return !coverage.At(x - 1, y) || !coverage.At(x + 1, y) || !coverage.At(x, y - 1) ||
           !coverage.At(x, y + 1);
}

// The coverage of a pixel tells how far the edge is from its middle, and its neighbours tell which way.
Vec2 WayToEdge(const GrayBitmap& coverage, int x, int y) {
    const auto at = [&](int dx, int dy) { return static_cast<float>(coverage.At(x + dx, y + dy)); };
    const Vec2 inward{at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                      at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1)};
    return Unit(inward) * (0.5f - at(0, 0) / kSolid);
}

// Each pixel takes the nearest edge point that the neighbours visited before it know of.
void Sweep(Bitmap<Vec2>& ways, int step) {
    const std::array<glm::ivec2, 4> visited{{{-step, 0}, {-1, -step}, {0, -step}, {1, -step}}};
    const glm::ivec2 first = step > 0 ? glm::ivec2(1) : ways.size - 2;
    for (int row = 0, y = first.y; row < ways.size.y - 2; ++row, y += step) {
        for (int column = 0, x = first.x; column < ways.size.x - 2; ++column, x += step) {
            Vec2 best = ways.At(x, y);
            for (const glm::ivec2& offset : visited) {
                const Vec2 way = ways.At(x + offset.x, y + offset.y) + Vec2(offset);
                if (glm::dot(way, way) < glm::dot(best, best)) best = way;
            }
            ways.At(x, y) = best;
        }
    }
}

}  // namespace

Bitmap<float> DistanceField(const GrayBitmap& coverage) {
    Bitmap<Vec2> ways(coverage.size, kNoEdge);
    for (int y = 1; y < coverage.size.y - 1; ++y) {
        for (int x = 1; x < coverage.size.x - 1; ++x) {
            if (IsOnEdge(coverage, x, y)) ways.At(x, y) = WayToEdge(coverage, x, y);
        }
    }
    // The third sweep reaches the pixels whose nearest edge lies up and nearly level to their right.
    for (const int step : {1, -1, 1}) Sweep(ways, step);

    Bitmap<float> field(coverage.size);
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        field.pixels[i] = Length(ways.pixels[i]) * (coverage.pixels[i] > kSolid / 2 ? -1.0f : 1.0f);
    }
    return field;
}

}  // namespace coil
