#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

class Renderer;

// The colours of the ground and of the cliffs. They change every second level.
struct EnvironmentColorConfigData {
    struct EnvironmentMaterial {
        Color top;
        Color bottom;
    };

    const EnvironmentMaterial& GetMaterial(int level) const;

    std::vector<EnvironmentMaterial> environmentMaterials;
};

// Colours a level by the index that it is played as.
class EnvironmentColor : public Component {
public:
    void Setup(int level);

    std::shared_ptr<const EnvironmentColorConfigData> data;
    std::vector<Ref<Renderer>> topRendererers;
    std::vector<Ref<Renderer>> bottomRendererers;
};

}  // namespace coil
