#pragma once

#include "platform/scene/Component.h"

namespace coil {

class UiWindow;

// Keeps its object active exactly while the in-game screen is current.
class InGameUIChecker : public Component {
public:
    void CheckUI(Ref<UiWindow> screen);

    void Start() override;
};

}  // namespace coil
