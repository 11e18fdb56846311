#pragma once

#include <optional>

#include "platform/scene/Object.h"
#include "snake/StepOrder.h"

namespace coil {

class Image;

// A zone that does something once the snake's head has stayed in it for a while.
class Trigger : public Component {
public:
    // How far the hold has come. It can lie outside 0..1.
    float GetRatio() const;
    // Whether the head's stay counted in the last physics step: the head is inside, the zone has not
    // fired since it came in, and the upgrade panel does not hold it.
    bool IsCounting() const { return counting && counter >= 0; }
    // How far the hold has come, from 0 to 1, while it counts; nothing while it does not.
    std::optional<float> Hold() const { return IsCounting() ? held : std::nullopt; }

    // Before the step's contacts, which say again whether the hold counts.
    void PhysicsStep() override { counting = false; }

    // Seconds spent inside.
    float counter = 0;
    // It has fired, and waits for the head to come in again.
    bool blocked = false;

protected:
    static float HoldSeconds();
    // Counts a physics step of the head's stay, and says whether that has now lasted longer than `seconds`.
    bool HeldFor(float seconds, const Collider& other);
    // What the hold shows, as `HeldFor` last counted it, unless a zone shows its own progress instead.
    std::optional<float> held;
    // These two keep the zone from firing under the upgrade panel.
    void UnblockUnlessUpgrading();
    void SuspendWhileUpgrading();

private:
    bool counting = false;
};

// Shows a zone's hold: as the fill of a circle on the zone, which follows the counter, and on a gauge
// that floats over the zone on the interface while the hold counts, for the zone itself lies under the
// snake. The gauge rides higher than the signs on the head. Either may be left out.
class TriggerFeedback : public Component {
public:
    static constexpr int kStepOrder = kAfterCameraStep;

    void OnDisabled() override;
    void LateStep() override;

    Ref<Trigger> trigger;
    Ref<Image> circle;
    // On a screen canvas, anchored at its bottom left.
    Ref<Object> gauge;
    Ref<Image> fill;
    // Over the zone's middle, in head scales, and from there up the screen, in canvas units.
    float lift = 5.5f;
    float rise = 60;
};

}  // namespace coil
