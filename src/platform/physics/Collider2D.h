#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

// A flat trigger on a canvas: a convex outline in its object's x and y. Those that are `sensing` hear
// `OnContact2DBegins` of the others. Contacts are found every frame, between the frame steps and the
// resumed waits, so the next frame step knows where the last one left things.
class Collider2D : public Component {
public:
    // The engine calls this once a frame.
    static void FindContacts();

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Vec2> outline;
    bool sensing = false;

private:
    void Place();
    bool Overlaps(const Collider2D& other) const;

    std::vector<Vec2> placed;
    std::vector<Ref<Collider2D>> touching;
};

}  // namespace coil
