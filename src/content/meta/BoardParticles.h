#pragma once

namespace coil {

class Object;

// Gives the board its `ParticlesManager`. The effects hang under `view`, and are switched off with it.
void AddBoardParticles(Object& board, Object& view);

}  // namespace coil
