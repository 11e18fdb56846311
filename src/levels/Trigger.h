#pragma once

#include "platform/scene/Object.h"

namespace coil {

class Image;

// A zone that does something once the snake's head has stayed in it for a while.
class Trigger : public Component {
public:
    // How far the hold has come. It can lie outside 0..1.
    float GetRatio() const;

    // Seconds spent inside.
    float counter = 0;
    // It has fired, and waits for the head to come in again.
    bool blocked = false;

protected:
    static float HoldSeconds();
    // Counts a physics step of the head's stay, and says whether that has now lasted longer than `seconds`.
    bool HeldFor(float seconds, const Collider& other);
    // These two keep the zone from firing under the upgrade panel.
    void UnblockUnlessUpgrading();
    void SuspendWhileUpgrading();
};

// Shows a zone's hold as a radial fill.
class TriggerFeedback : public Component {
public:
    void FrameStep() override;

    Ref<Trigger> trigger;
    Ref<Image> circle;
};

}  // namespace coil
