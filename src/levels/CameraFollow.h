#pragma once

#include <functional>
#include <vector>

#include "platform/core/Curve.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"
#include "snake/StepOrder.h"

namespace coil {

class Snake;

// Keeps the camera behind and above the snake, further back the longer it is, and pans away to show things.
// At the island's edge it leans back over the land, and in a boss fight it keeps the bosses in sight.
class CameraFollow : public SceneSingleton<CameraFollow> {
public:
    static constexpr int kStepOrder = kRidersStep;

    // Pans to the target, runs the action there, and pans back. A target is shown only once, and a pan
    // asked for during another is dropped, with its action.
    Task StartTutorial(Ref<Object> target, std::function<void()> action = {});

    // For scenes to bind.
    void Test();
    void UnlockEvent();

    void Wake() override;
    void LateStep() override;

    Vec3 offset{0, 15, -15};
    float speed = 5;
    float distancePerLevel = 3.5f;
    // A pan is running.
    bool tutorial = false;
    Curve testCurve = Curve::EaseInOut();
    std::vector<Ref<Object>> executedTutorials;
    // The view keeps the head, and while a boss level is being fought its bosses, whole in sight, clear of
    // what the interface covers and of the screen's edges by so many canvas units.
    float margin = 24;

private:
    Vec3 ViewOf(Vec3 point, int lengthLevel) const;
    // Over the island, shows as little sea as it can while the head stays in the middle of the view, clear of
    // the interface.
    Vec3 KeepingToLand(Vec3 goal, const Snake& snake) const;
    // From the usual place, backs off and leans as little as shows all of that.
    Vec3 FramingBosses(Vec3 goal, const Snake& snake) const;

    // How far the view leans over the island now. It eases towards the lean that the head's place asks
    // for, so that the camera does not lurch when the lean comes or goes at once: as the head reaches land
    // from a bridge, or a pan or a walk between levels takes the view.
    Vec3 lean{};
};

}  // namespace coil
