#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/render/draw/Billboards.h"

namespace coil {

// Draws the particles of every effect in one call.
class ParticlePainter {
public:
    void Draw(const View& view);
    void Rehearse() { billboards.Rehearse(); }

private:
    void Add(const View& view, const Particle& particle);

    std::vector<Particle> particles;
    Billboards billboards{"particle.frag"};
};

}  // namespace coil
