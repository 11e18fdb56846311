#pragma once

#include <optional>
#include <vector>

#include "crowd/Boss.h"
#include "platform/core/Curve.h"
#include "platform/scene/Task.h"

namespace coil {

class Animator;
class ParticleEffect;
class SnowmanPart;

// A tall stack that shies away from the snake. Each hit knocks off a part and sends it leaping to the
// farthest of its targets.
class JumpingBoss : public Boss {
public:
    void Damage() override;
    int GetForceGoal() const override { return static_cast<int>(enemyParts.size()); }
    // Its parts, and in a leap the stack once more where it lands, and the height that it passes.
    Bounds Extent() const override;

    virtual void Stop();
    void Run();
    Task Jump();
    Task AnimateJump(Ref<Object> other, Vec3 finalPosition, float height, float duration);
    // Stacks the parts, when the boss is being built.
    void FixPositions();

    void Wake() override;
    void PhysicsStep() override;

    Ref<Animator> animator;
    // False while it is in the air.
    bool canEat = true;
    // Bottom first.
    std::vector<Ref<SnowmanPart>> enemyParts;
    // Where it can land; at least one.
    std::vector<Ref<Object>> positions;
    Curve jumpCurve;
    // The height of a leap, in snake heads.
    float yDistance = 0;
    // The speed of a leap, in the level's units.
    float speed = 1;
    Ref<ParticleEffect> ps;
    // How far the models of its parts reach from their middles, in their radii: to the side, and above the
    // top one.
    float partReach = 1;
    float crownReach = 1;

private:
    void ShedPart();
    Vec3 FarthestTarget() const;

    struct Flight {
        Vec3 landing;
        // The height that its top passes.
        float ceiling;
    };
    std::optional<Flight> flight;
};

}  // namespace coil
