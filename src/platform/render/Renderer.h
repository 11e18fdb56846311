#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"
#include "platform/scene/Roster.h"

namespace coil {

// Something that cameras draw while it is running.
class Renderer : public Component {
public:
    // Gives this renderer a copy of its material, the first time, so that changes affect it alone.
    Material& OwnMaterial();

    MaterialPtr material;

private:
    MaterialPtr ownMaterial;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    void OnEnabled() override { Roster<MeshRenderer>::Join(*this); }
    void OnDisabled() override { Roster<MeshRenderer>::Leave(*this); }

    MeshPtr mesh;
};

// A soft dark spot on the ground below the object, which shrinks and fades as the object rises.
class BlobShadow : public Component {
public:
    explicit BlobShadow(float radius) : radius(radius) {}

    void OnEnabled() override { Roster<BlobShadow>::Join(*this); }
    void OnDisabled() override { Roster<BlobShadow>::Leave(*this); }

    // Scales with the object's x.
    float radius;
};

}  // namespace coil
