#pragma once

#include "platform/render/Mesh.h"

namespace coil {

class Json;

inline constexpr float kBoardEggHeight = 1.95f;

// A board egg's shell with its marking and ornament, standing on the origin.
MeshPtr ReadEggMesh(const Json& entry);

}  // namespace coil
