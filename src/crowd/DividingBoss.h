#pragma once

#include <vector>

#include "crowd/Boss.h"
#include "platform/scene/Task.h"
#include "platform/scene/Template.h"

namespace coil {

class Animator;
class ParticleEffect;

// Walks straight ahead and bounces off walls. Each hit splits it into smaller, faster copies.
class DividingBoss : public Boss {
public:
    void Damage() override { Divide(); }
    int GetForceGoal() const override;

    void Divide();
    // Throws a new copy clear of its twin.
    Task Jump();
    void Run();

    void PhysicsStep() override;
    void OnCollisionBegins(const Collision& collision) override;

    // What it was built from, and builds its copies from.
    Template<DividingBoss> prefab;
    Ref<Animator> animator;
    // Its generation, from 0.
    int level = 0;
    Ref<ParticleEffect> lastEffect;
    Ref<ParticleEffect> smoke;
    bool canEat = true;
    Vec3 direction{0, 0, -1};
    // Of each generation.
    std::vector<float> scales;
    LayerMask wallLayerMask;
    int divisions = 2;

private:
    void SpawnCopy();
    void LookOutForWalls();
    void BounceOff(Vec3 normal);
};

}  // namespace coil
