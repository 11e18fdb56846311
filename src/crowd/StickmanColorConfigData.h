#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace coil {

// What stickmen wear. Each size class has its entry, and every level shifts them all along by one.
struct StickmanColorConfigData {
    struct StickmanColorConfig {
        // The smallest scale of the class.
        float size = 0;
        MaterialPtr mat;
        // Worn while a level is being laid out, with no game around it.
        MaterialPtr previewMat;
        Sprite goalSprite;
    };

    const MaterialPtr& GetMaterial(float size) const;
    // At a level other than the current one.
    const MaterialPtr& GetMaterial(float size, int level) const;
    const Sprite& GetColorString(float size) const;

    // At least one.
    std::vector<StickmanColorConfig> config;

private:
    const StickmanColorConfig& EntryFor(float size, int level) const;
};

}  // namespace coil
