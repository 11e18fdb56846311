#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneSingleton.h"

namespace coil {

class Renderer;
struct CustomizationData;
struct SkinData;

// The parts of a snake that show its skin.
class SnakeCustomization : public SceneSingleton<SnakeCustomization> {
public:
    // Ignores what is not a skin.
    void UpdateSnake(const std::shared_ptr<CustomizationData>& customization);
    void UpdateSkin(const SkinData& skin);
    void UpdateCurrentSkin();

    std::vector<Ref<Renderer>> renderers;
    std::shared_ptr<SkinData> currentSkin;
};

}  // namespace coil
