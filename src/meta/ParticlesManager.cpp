/*
 * Creates the board's effects up front and reuses them by moving a copy to the wanted position and
 * playing it. Puffs and dust come from pools, while the one light simply follows its caller. Wake
 * must run before an effect is asked for, as it sets `Current` and fills the pools.
 */
#include "meta/ParticlesManager.h"

#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

constexpr int kPuffs = 3;
constexpr int kDusts = 16;

}  // namespace

void ParticlesManager::Wake() {
    Current = this;
    _puffParticles = MakePool(PuffParticles, kPuffs);
    _dustParticles = MakePool(DustParticles, kDusts);
    _starPuffParticles = MakePool(StarPuffParticles, kPuffs);
    _light = Light.Copy({_poolPositionVector, kNoRotation, ParentTransform});
}

ParticlesManager::Pool ParticlesManager::MakePool(const Template<ParticleEffect>& effect, int size) const {
    Pool pool;
    for (int i = 0; i < size; ++i) {
        pool.emplace_back(
            effect.Copy({_poolPositionVector, FromEuler(_poolRotationVector), ParentTransform}));
        pool.back()->Stop();
    }
    return pool;
}

void ParticlesManager::Play(const Pool& pool, Vec3 position) {
    // An empty pool has no last element, so `end() - 1` below would be invalid.
    if (pool.empty()) return;
    // The search stops short of the last one, which serves when all others are busy.
    const auto isIdle = [](Ref<ParticleEffect> effect) { return !effect->IsPlaying(); };
    ParticleEffect& effect = **std::find_if(pool.begin(), pool.end() - 1, isIdle);
    effect.Owner().SetPosition(position);
    effect.Play();
}

void ParticlesManager::DragLight(Vec3 position) {
    _light->Owner().SetPosition(position);
    // Once the light is active, moving it is enough, and Play is not repeated on each drag step.
    if (!_light->Owner().IsActiveInScene()) _light->Play();
}

void ParticlesManager::StopLight() {
    _light->Owner().SetPosition(_poolPositionVector);
}

}  // namespace coil
