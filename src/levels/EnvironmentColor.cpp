/*
 * Paints a level's ground and cliff renderers with the pair of colours that its number picks from
 * a shared table.
 */
#include "levels/EnvironmentColor.h"

#include "platform/core/Error.h"
#include "platform/render/Renderer.h"

namespace coil {

const EnvironmentColorConfigData::EnvironmentMaterial& EnvironmentColorConfigData::GetMaterial(
    int level) const {
    constexpr int kMostSteps = 999;
    if (environmentMaterials.empty()) throw Error("The table of level colours is empty");
    // Levels 1 and 2 give step 0, and 3 and 4 give step 1. With three entries, level 7 gives step
    // 3, which wraps to entry 0.
    const size_t step = std::clamp((level - 1) / 2, 0, kMostSteps);
    return environmentMaterials[step % environmentMaterials.size()];
}

void EnvironmentColor::Setup(int level) {
    const auto& [top, bottom] = data->GetMaterial(level);
    for (const Ref<Renderer> renderer : topRendererers) renderer->OwnMaterial().color = top;
    for (const Ref<Renderer> renderer : bottomRendererers) renderer->OwnMaterial().color = bottom;
}

}  // namespace coil
