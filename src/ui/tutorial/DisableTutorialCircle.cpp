/*
 * Keeps its owner active while at least one watched object exists and is active; an empty list
 * hides it.
 */
#include "ui/tutorial/DisableTutorialCircle.h"

namespace coil {

void DisableTutorialCircle::FrameStep() {
    Owner().SetActive(
        std::ranges::any_of(objs, [](Ref<Object> object) { return object && object->IsActive(); }));
}

}  // namespace coil
