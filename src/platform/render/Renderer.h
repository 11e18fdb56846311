#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace coil {

// Something that cameras draw while it is running.
class Renderer : public Component {
public:
    // Gives this renderer a copy of its material, the first time, so that changes affect it alone.
    Material& OwnMaterial();

    MaterialPtr material;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;
};

// A soft dark spot on the ground below the object, which shrinks and fades as the object rises.
class BlobShadow : public Component {
public:
    explicit BlobShadow(float radius) : radius(radius) {}

    // Scales with the object's x.
    float radius;
    float groundHeight = 0;
};

}  // namespace coil
