#pragma once

#include <span>

#include "platform/scene/Object.h"

namespace coil {

// One ball of a wobbling stack. Its model has a radius of 1.
class SnowmanPart : public Component {
public:
    // From one ball's centre to the next, in radii of the lower.
    static constexpr float kSpacing = 1.5f;

    // Lets every ball but the first trail the one below, outside the carrier.
    static void Link(std::span<const Ref<SnowmanPart>> stack, const Object& carrier);

    // Makes it the bottom ball, which moves rigidly with the carrier.
    void SitOn(Object& carrier);

    void Start() override;
    void FrameStep() override;

    Ref<Object> followPart;
    // The scale of the level.
    float localScale = 1;
};

}  // namespace coil
