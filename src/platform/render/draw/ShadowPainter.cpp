#include "platform/render/draw/ShadowPainter.h"

namespace coil {
namespace {

constexpr Color kShadow = Color::Hex(0x14304a).WithAlpha(0.27f);
// The soft edge lies outside the radius as much as inside.
constexpr float kSpread = 1.25f;
// A shadow falls away from the sun by this share of its radius.
constexpr float kBlobShift = 0.35f;
constexpr float kTubeShift = 0.8f;
// At so many radii above the ground, a shadow is half-way to its smallest and faintest.
constexpr float kHalfHeight = 6;
constexpr float kSmallest = 0.5f;
constexpr float kFaintest = 0.25f;
// Shadows slide this near to the camera. That leaves them where they are on screen, and lifts them clear
// of the ground and of the pads on it, by more as the camera and the level grow.
constexpr float kNearer = 0.994f;

Vec3 AwayFromSun(const View& view) {
    return {-view.toSun.x, 0, -view.toSun.z};
}

}  // namespace

void ShadowPainter::AddTube(const View& view, const TubeShape& tube) {
    const auto edge = [&view](const TubeShape::Ring& ring, float side) {
        // Over a dome, the ribbon keeps its width and the shader rounds it off.
        const float radius = ring.radius;
        const Vec3 middle =
            Vec3(ring.center.x, -view.origin.y, ring.center.z) + AwayFromSun(view) * (radius * kTubeShift);
        const Vec3 across = Unit(glm::cross(kUp, ring.tangent)) * (radius * kSpread * side);
        return Billboards::Corner{(middle + across) * kNearer, {side, ring.dome}, 0, kShadow};
    };
    for (size_t i = 1; i < tube.rings.size(); ++i) {
        const TubeShape::Ring &from = tube.rings[i - 1], &to = tube.rings[i];
        billboards.Add({edge(from, -1), edge(from, 1), edge(to, 1), edge(to, -1)});
    }
}

void ShadowPainter::Draw(const View& view) {
    for (const BlobShadow* blob : Roster<BlobShadow>::Members()) {
        if (view.Sees(*blob)) AddBlob(view, *blob);
    }
    billboards.Flush(view);
}

void ShadowPainter::AddBlob(const View& view, const BlobShadow& blob) {
    const Vec3 position = blob.Owner().DrawMatrix()[3];
    const float radius = blob.radius * std::abs(blob.Owner().Scale().x);
    const float height = position.y;
    if (radius <= 0 || height < -radius) return;

    const float closeness = 1 / (1 + std::max(height, 0.0f) / (radius * kHalfHeight));
    const Vec3 center = OnGround(OnMap(position)) - view.origin + AwayFromSun(view) * (radius * kBlobShift);
    const float size = radius * kSpread * Lerp(kSmallest, 1.0f, closeness);
    if (!view.Reaches(center, size)) return;
    billboards.Add(center * kNearer, kRight * size, kForward * size,
                   kShadow.WithAlpha(kShadow.a * Lerp(kFaintest, 1.0f, closeness)));
}

}  // namespace coil
