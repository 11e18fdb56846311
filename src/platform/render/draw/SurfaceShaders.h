#pragma once

#include <compare>
#include <map>

#include "platform/render/draw/Model.h"

namespace coil {

// The surface shader is compiled for each use, so that no pixel pays for what it does not show.
struct SurfaceVariant {
    enum class Finish : std::uint8_t {
        Matte,
        // With a highlight and a rim for each pixel, or only for each vertex.
        Shiny,
        Tiny,
    };

    Model::Kind kind = Model::Kind::Mesh;
    Pattern pattern = Pattern::None;
    Finish finish = Finish::Matte;
    bool givesWay = false;

    auto operator<=>(const SurfaceVariant&) const = default;
};

class SurfaceShaders {
public:
    // Compiles variants that between them read every file, so that a bad one is found at the start.
    SurfaceShaders();

    const gl::Program& For(const SurfaceVariant& variant);

private:
    std::map<SurfaceVariant, gl::Program> programs;
};

}  // namespace coil
