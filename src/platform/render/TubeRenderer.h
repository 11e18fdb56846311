#pragma once

#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace coil {

// A smooth tube with rounded ends through points in the world, whatever its object's pose.
// Where radii or colours are fewer than the points, the last one serves the rest.
class TubeRenderer : public Renderer {
public:
    void OnEnabled() override { Roster<TubeRenderer>::Join(*this); }
    void OnDisabled() override { Roster<TubeRenderer>::Leave(*this); }

    std::vector<Vec3> points;
    std::vector<float> radii;
    std::vector<Color32> colors;
    // Draws a soft shadow under it, on the ground at y = 0.
    bool castsShadow = false;
};

// An upright column that tubes are drawn around rather than through, as a body winds round a post. It stands
// on its object, and scales with the object's x.
class TubeClearance : public Component {
public:
    void OnEnabled() override { Roster<TubeClearance>::Join(*this); }
    void OnDisabled() override { Roster<TubeClearance>::Leave(*this); }

    float radius = 1;
    float height = 1;
};

// The path that a tube through a chain of points is best drawn along. It is the chain averaged over the
// tube's own radius, which rounds out the bends that are tighter than the tube is thick, such as where a
// chain is pushed back on itself and crumples, and where the skin would kink and what rides on the tube
// would bunch. Then it is moved out of every `TubeClearance`. The first point stays where it is, and the
// last one too unless a clearance holds it. Radii are read as the tube reads them. A fold that comes back
// through the first point is tucked in the chain itself first.
void TubePath(std::vector<Vec3>& path, std::span<const float> radii, std::vector<Vec3>& eased);

}  // namespace coil
