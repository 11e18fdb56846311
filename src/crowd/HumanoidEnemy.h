#pragma once

#include "crowd/Enemy.h"
#include "platform/scene/Task.h"

namespace coil {

class FigureRenderer;
class Renderer;

// An enemy with arms and legs, whose colour tells its size.
class HumanoidEnemy : public Enemy {
public:
    void UpdateColor(float scale);
    // Restarts the animation shortly after the start.
    Task FixShader();
    AnimationState CurrentAnimationState() const { return currentAnimationState; }
    void SetCurrentAnimationState(AnimationState state);

    void Start() override;

    Ref<FigureRenderer> _shaderAnimator;
    Ref<Renderer> _meshRenderer;
};

}  // namespace coil
