#pragma once

#include "levels/Trigger.h"

namespace coil {

// Opens the upgrade panel, once a visit.
class UpgradeTrigger : public Trigger {
public:
    void FrameStep() override { SuspendWhileUpgrading(); }
    void OnContactBegins(Collider& other) override;
    void OnContactLasts(Collider& other) override;
    void OnContactEnds(Collider& other) override;
};

}  // namespace coil
