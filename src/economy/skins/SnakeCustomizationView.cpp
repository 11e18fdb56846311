/*
 * Rebuilds the tube's points and radii from the snake's parts at each late step.
 */
#include "economy/skins/SnakeCustomizationView.h"

#include "platform/render/TubeRenderer.h"

namespace coil {

void SnakeCustomizationView::LateStep() {
    snakeBodies.clear();
    parent->Visit(Search::ActiveOnly, [this](Object& body) { snakeBodies.emplace_back(body); });

    tube->points.assign(1, head->Position());
    tube->radii.assign(1, maxRadius);
    for (const Ref<Object> body : snakeBodies) {
        // The head is already in `points`, so with 4 bodies the shares are 0.25, 0.5, 0.75 and 1,
        // and the last body gets exactly `minRadius`.
        const float share = static_cast<float>(tube->points.size()) / static_cast<float>(snakeBodies.size());
        tube->points.push_back(body->Position());
        tube->radii.push_back(Lerp(maxRadius, minRadius, share));
    }
}

}  // namespace coil
