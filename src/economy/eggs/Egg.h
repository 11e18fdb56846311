#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Curve.h"
#include "platform/scene/Object.h"
#include "platform/scene/Task.h"

namespace coil {

class ParticleEffect;
class Tween;

// An egg dropped in a level. It hops to free ground, and is worth several eggs on the board.
class Egg : public Component {
public:
    // Collects it, if it is ready.
    void GetEgg();

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    Ref<Collider> collider;
    // Ready to be collected.
    bool active = false;
    LayerMask environmentMask;
    Curve jumpCurve;
    // Its first step grows the egg to the snake's size.
    Ref<Tween> tween;
    // The length of the hop, in snake heads.
    float eggDistance = 2;
    Ref<ParticleEffect> ps;
    // Seconds until it is ready, hop or no hop.
    float eggEnable = 1;
    CallbackList<> onEggCollected;

private:
    void InitAngle();
    void JumpEgg();
    Task JumpMovement(Vec3 final);
    void BecomeReady();

    // The directions that it has yet to try.
    std::vector<int> angles;
};

}  // namespace coil
