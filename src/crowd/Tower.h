#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class Animator;
class Renderer;
class Snake;
class StickmanRagdoll;

// A stickman who stands on a tower, and falls with it.
class TowerHuman : public Component {
public:
    void UpdateColor();
    void OnTowerDestroyed();

    void Start() override;

    Ref<Animator> animator;
    Ref<Snake> snakeHead;
    Ref<Object> snakeHeadTransform;
    Ref<Renderer> _meshRenderer;
    Ref<StickmanRagdoll> ragdoll;
};

// Marks the figure of a stickman on a tower.
class TowerStickman : public Component {};

class Tower : public Component {
public:
    // Throws its stickmen off.
    void DestroyTower();
    // For building it: finds the stickmen that stand on it.
    void UpdateStickmans();

    std::vector<Ref<TowerHuman>> stickmans;
    Ref<Renderer> renderer;
};

}  // namespace coil
