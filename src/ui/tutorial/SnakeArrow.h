#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Task.h"
#include "snake/StepOrder.h"

namespace coil {

class Snake;
class Tutorial;

// The arrow that guides once the tutorial is over: to the drop-off with a full belly, and early in the
// game to an upgrade that the player can afford.
class SnakeArrow : public Component {
public:
    static constexpr int kStepOrder = kRidersStep;

    // Looks for a tutorial that may have come with the scene.
    Task CheckAgain(Ref<Scene> scene);
    // Whether the target is far enough to need pointing at.
    bool ShowArrow(const Object& player, const Object& target) const;
    bool HasUpgradeToBuy() const;

    void Start() override;
    void LateStep() override;

    Ref<Snake> snake;
    Ref<Object> arrow;
    float multiplyScale = 1;
    Ref<Tutorial> tutorial;

private:
    Ref<Object> Target() const;
};

}  // namespace coil
