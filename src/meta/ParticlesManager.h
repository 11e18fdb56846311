#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace coil {

class ParticleEffect;

// The board's effects, played from small pools that are made once.
class ParticlesManager : public Component {
public:
    static inline Ref<ParticlesManager> Current;

    void MakeStarPuffParticles(Vec3 position) { Play(_starPuffParticles, position); }
    void MakePuffParticles(Vec3 position) { Play(_puffParticles, position); }
    void MakeDustParticles(Vec3 position) { Play(_dustParticles, position); }
    // The light that goes with a dragged egg. It never stops; it is parked out of view.
    void DragLight(Vec3 position);
    void StopLight();

    void Wake() override;

    Template<ParticleEffect> StarPuffParticles;
    Template<ParticleEffect> PuffParticles;
    Template<ParticleEffect> DustParticles;
    Template<ParticleEffect> Light;
    Ref<Object> ParentTransform;

private:
    using Pool = std::vector<Ref<ParticleEffect>>;

    static constexpr Vec3 _poolPositionVector{0, -10, -20};
    // Takes an effect's +z to straight up.
    static constexpr Vec3 _poolRotationVector{-90, 0, 0};

    Pool MakePool(const Template<ParticleEffect>& effect, int size) const;
    static void Play(const Pool& pool, Vec3 position);

    Pool _starPuffParticles;
    Pool _puffParticles;
    Pool _dustParticles;
    Ref<ParticleEffect> _light;
};

}  // namespace coil
