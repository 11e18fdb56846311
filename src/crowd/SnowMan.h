#pragma once

#include <vector>

#include "crowd/Enemy.h"
#include "platform/core/Curve.h"
#include "platform/scene/Task.h"

namespace coil {

class ParticleEffect;
class SnowmanPart;

// A stack of balls that runs from the snake. Each bite knocks off the bottom one and makes it hop away,
// so give its eatable a life for every ball.
class SnowMan : public Enemy {
public:
    void Damage();
    void DisableParts();
    void Jump();
    Task AnimateJump(Ref<Object> other, Vec3 finalPosition, float height, float duration);
    Vec3 FindPosition() const;
    void Run() { Flee(); }
    void SetupSnowParts();

    void Wake() override;
    void Start() override;
    void OnDisabled() override;

    // The balls that it still has, bottom first.
    std::vector<Ref<SnowmanPart>> snowmanParts;
    // In snake heads.
    float jumpDistance = 5;
    float jumpHeight = 5;
    LayerMask groundMask;
    // What it does not hop across.
    LayerMask wallMask;
    Curve jumpCurve;
    Ref<ParticleEffect> fx;

private:
    struct Seat {
        Vec3 position, scale;
    };

    void OnIdle() override {}
    void OnRange() override {}
    void OnResetingState() override {}
    void IdleFixedUpdate() override {}
    void RangeFixedUpdate() override;

    void GatherParts();

    // All its balls, and where each sits on a new snowman.
    std::vector<Ref<SnowmanPart>> parts;
    std::vector<Seat> seats;
};

}  // namespace coil
