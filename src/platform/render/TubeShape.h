#pragma once

#include <vector>

#include "platform/render/TubeRenderer.h"

namespace coil {

// The surface of a tube: a spline through its points, with a dome at each end. It reuses its memory.
class TubeShape {
public:
    struct Ring {
        Vec3 center;
        Vec3 tangent;
        // On a dome, the dome's.
        float radius;
        Color color;
        // How far along the skin it lies, in circumferences.
        float along;
        // The sine of its latitude on a dome, and 0 between the domes.
        float dome = 0;
        Vec3 up = kUp;
    };
    struct SkinVertex {
        Vertex vertex;
        Vec3 tangent;
        // Circumferences along the tube from its first point, and around it from its back.
        Vec2 skin;
    };

    // Positions come out relative to `origin`.
    void Build(const TubeRenderer& tube, Vec3 origin);

    std::vector<Ring> rings;
    std::vector<SkinVertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    void PlaceKnots(const TubeRenderer& tube, Vec3 origin);
    void AimKnots();
    void AddSpan(const Ring& from, const Ring& to);
    void AddDome(const Ring& end, int firstStep, int lastStep);
    void CarryUpAlong();
    void AddSkin(size_t ringIndex);

    // A ring for each of the tube's points that is apart from the one before.
    std::vector<Ring> knots;
};

}  // namespace coil
