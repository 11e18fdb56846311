#pragma once

#include "platform/scene/Component.h"

namespace coil {

// Shows `notice` for as long as the progress is not being saved, as on a full disk, so that the player
// does not play on in the belief that it is.
class SaveNotice : public Component {
public:
    void LateStep() override;

    Ref<Object> notice;
};

}  // namespace coil
