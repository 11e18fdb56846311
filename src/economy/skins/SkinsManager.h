#pragma once

#include "platform/scene/Component.h"

namespace coil {

// Sits on the button that opens the skins screen.
class SkinsManager : public Component {
public:
    void OpenSkinsPopup();
};

}  // namespace coil
