#pragma once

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

}  // namespace coil
