#pragma once

#include <memory>
#include <optional>

#include "platform/scene/Object.h"
#include "platform/scene/Task.h"

namespace coil {

class Animator;
class LevelStructure;
class ParticleEffect;
class RigidBody;
struct EnvironmentColorConfigData;

// Digs about under the level and comes up for air, for ever. It can only be caught above ground.
class MinerHuman : public Component {
public:
    enum class MinerState { IDLE, GROUND };

    void Start() override;
    void FrameStep() override;
    void PhysicsStep() override { UpdateParticle(); }

    // Per unit of its size.
    float speed = 0;
    float rotationSpeed = 0;
    // Seconds from the start of the dive's animation to the sinking.
    float timeToWait = 0.2f;
    Ref<Animator> animator;
    float upTime = 15;
    float downTime = 15;
    // How far from the level's root it digs, and how deep, in the level's units.
    float distance = 20;
    float groundDistance = 2;
    MinerState currentMinerState = MinerState::GROUND;
    LayerMask environmentMask;
    Vec3 desiredDestination{};
    // The trail on the surface, in the colours of the turf and of the soil.
    Ref<ParticleEffect> particle;
    Ref<ParticleEffect> particle2;
    std::shared_ptr<const EnvironmentColorConfigData> colorData;

private:
    Routine EnemyLoop();
    Task Dive();
    Task Appear();
    void UpdateDestination();
    void Idle();
    void OnGround();
    void UpdateParticle();

    float Size() const { return Owner().Scale().x; }
    std::optional<Vec3> Surface() const;

    Ref<Collider> _collider;
    Ref<RigidBody> body;
    Ref<LevelStructure> level;
};

}  // namespace coil
