#pragma once

#include "platform/scene/Component.h"

namespace coil {

class Text;

// Shows `notice` for as long as the progress is not being saved, as on a full disk, so that the player
// does not play on in the belief that it is; and, more quietly, while a damaged save would have no copy to
// go back to.
class SaveNotice : public Component {
public:
    void LateStep() override;

    Ref<Object> notice;
    Ref<Text> label;
};

}  // namespace coil
