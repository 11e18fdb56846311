#pragma once

#include <memory>

#include "platform/core/Color.h"

namespace coil {

// Painted by the shader, in the object's own space, or along and around a tube.
enum class Pattern {
    None,
    Checker,
    Stripes,
    Spots,
    Diamonds,
    Zigzag,
    Scales,
    Stars,
    Rainbow,
    // These two drift with time, and lie in the world's x and z.
    Water,
    Lava,
};

// How a surface looks. Renderers with the same mesh and alike materials are drawn in one call.
struct Material {
    // An alpha below 1 makes the surface see-through.
    Color color = kWhite;
    // Added to the lit colour.
    Color emission = kBlack;
    Pattern pattern = Pattern::None;
    Color patternColor = kWhite;
    // The size of one repeat, or of one square of a checker. On a tube it holds at a radius of a half, and
    // grows with the tube. The glints of water grow as the camera climbs.
    float patternSize = 1;
    // The strength of the highlight, from 0 to 1.
    float gloss = 0.15f;
    bool lit = true;
    // Vertex colours normally multiply the surface. This lays them over it instead, by their alpha.
    bool vertexColorsCover = false;
    // Thins out where it stands between the camera and what the camera keeps in sight.
    bool givesWay = false;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(const Material& material) {
    return std::make_shared<Material>(material);
}

}  // namespace coil
