#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/render/draw/Billboards.h"

namespace coil {

// Draws the particles of every effect in one call.
class ParticlePainter {
public:
    // The first time, adds a particle of no size to the next drawing.
    bool WarmUp();
    void Draw(const View& view);

private:
    void Add(const View& view, const Particle& particle);

    std::vector<Particle> particles;
    Billboards billboards{"particle.frag"};
    bool warm = false;
};

}  // namespace coil
