/*
 * Gives an enemy its looks: a clip for each animation state, and a material picked by scale and
 * level, whose colour the death effect takes on.
 */
#include "crowd/HumanoidEnemy.h"

#include "crowd/Eatable.h"
#include "crowd/StickmanColorConfigData.h"
#include "foundation/DataManager.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

constexpr float kRestartSeconds = 0.1f;
constexpr float kCrossFadeSeconds = 0.5f;
// Indexed by the value of AnimationState, so the order has to match that enum.
constexpr std::string_view kClipNames[] = {"Idle", "Running", "Floating"};

}  // namespace

void HumanoidEnemy::Start() {
    Enemy::Start();
    FixShader();
}

Task HumanoidEnemy::FixShader() {
    co_await RealSeconds(kRestartSeconds);
    if (!_shaderAnimator) co_return;
    _shaderAnimator->SetAnimating(false);
    co_await RealSeconds(kRestartSeconds);
    _shaderAnimator->SetAnimating(true);
}

void HumanoidEnemy::SetCurrentAnimationState(AnimationState state) {
    // Lets callers ask for the same state every frame, as a flight does, without starting the fade
    // over.
    if (state == currentAnimationState) return;
    currentAnimationState = state;
    _shaderAnimator->CrossFade(kClipNames[static_cast<int>(state)], kCrossFadeSeconds);
}

void HumanoidEnemy::UpdateColor(float scale) {
    _meshRenderer->material = DataManager::Require().StickmanColorConfig()->GetMaterial(scale, OwnLevel());
    if (eatable->fx) eatable->fx->startColor = _meshRenderer->material->color;
}

}  // namespace coil
