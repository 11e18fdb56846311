#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/render/draw/Billboards.h"

namespace coil {

// Draws the particles of every effect in one call.
class ParticlePainter {
public:
    // A particle of no size, so that the next drawing uses the shader.
    void AddRehearsal() { billboards.Add({}, {}, {}, kClear); }
    void Draw(const View& view);

private:
    void Add(const View& view, const Particle& particle);

    std::vector<Particle> particles;
    Billboards billboards{"particle.frag"};
};

}  // namespace coil
