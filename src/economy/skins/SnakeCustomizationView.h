#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class TubeRenderer;

// Draws the body of the skins screen's snake: a tapering tube from `head` through `parent` and all below it.
class SnakeCustomizationView : public Component {
public:
    void LateStep() override;

    Ref<Object> parent;
    Ref<Object> head;
    std::vector<Ref<Object>> snakeBodies;
    Ref<TubeRenderer> tube;
    float maxRadius = 0.1f;
    float minRadius = 0.1f;
};

}  // namespace coil
