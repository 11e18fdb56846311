#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

// Hides its marker for good once none of the objects that it watches is active.
class DisableTutorialCircle : public Component {
public:
    void FrameStep() override;

    std::vector<Ref<Object>> objs;
};

}  // namespace coil
