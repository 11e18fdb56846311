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

// A tube's path averaged over the tube's own radius, as it is best drawn. That rounds out the bends that are
// tighter than the tube is thick, such as where a chain is pushed back on itself and crumples, and where the
// skin would kink and what rides on the tube would bunch. The ends stay where they are. Radii are read as
// the tube reads them.
void EaseFolds(std::span<const Vec3> path, std::span<const float> radii, std::vector<Vec3>& eased);

}  // namespace coil
