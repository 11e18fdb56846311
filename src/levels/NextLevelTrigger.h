#pragma once

#include "levels/Trigger.h"
#include "platform/core/CallbackList.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class EnemyLevelSetup;

// The way out of a complete level. It is a grandchild of the level's next-level object, which it hides when
// it wakes; so it starts when the level reveals it.
class NextLevelTrigger : public Trigger {
public:
    void GoToNextLevel();

    void Wake() override;
    void Start() override;
    void FrameStep() override { SuspendWhileUpgrading(); }
    void OnContactBegins(Collider& other) override;
    void OnContactLasts(Collider& other) override;
    void OnContactEnds(Collider& other) override;

    // Raised when the camera's pan has reached the zone.
    CallbackList<> TryShowRateUs;
    // Announce the zone with a message and a pan.
    bool showUi = true;

private:
    void Leave();

    PrefValue<bool> tutorialCamera;
    Ref<EnemyLevelSetup> enemyLevelSetup;
    bool used = false;
};

}  // namespace coil
