#pragma once

#include "platform/render/Mesh.h"

namespace coil {

// A mesh of fewer triangles, whose rounded parts stray from the original by about `tolerance` at most.
// Sharp edges stay as they are.
Mesh Simplified(const Mesh& mesh, float tolerance);

}  // namespace coil
