#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"
#include "snake/SnakeSize.h"

namespace coil {

// The local scale that gives true proportions to a child of something that is scaled like the head.
inline constexpr Vec3 kUnstretchHead{1, 1, 1 / SnakeSize::kHeadStretch};

// A band around a tube of radius 1 that runs along z.
MeshPtr MakeRingMesh();
MeshPtr MakeBoneMesh();
// Adds a flat arrow, about 2 long, that keeps nudging along its parent's z.
Object& AddArrowModel(Object& parent, Vec3 place);

}  // namespace coil
