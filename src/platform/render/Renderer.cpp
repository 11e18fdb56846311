/*
 * Gives a renderer its own material on demand, and sets up mesh renderers.
 */
#include "platform/render/Renderer.h"

namespace coil {

Material& Renderer::OwnMaterial() {
    // A material assigned since the last copy is copied afresh.
    if (!material || material != ownMaterial) {
        ownMaterial = MakeMaterial(material ? *material : Material{});
        material = ownMaterial;
    }
    return *material;
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    this->material = std::move(material);
}

}  // namespace coil
