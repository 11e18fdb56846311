#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Object.h"
#include "platform/scene/Task.h"

namespace coil {

class BrenmarPooledPrefab;
class ParticleEffect;
struct GameData;

// A bone on its way from the snake to the money machine. It returns to its pool when it lands.
class Item : public Component {
public:
    using Landing = std::function<void(Item&)>;

    void JumpToTransform(Ref<Object> other, Landing onFinish = {});
    Routine JumpToTransformCoroutine(Ref<Object> other, Landing onFinish);
    void PlayEffect();

    void Wake() override;

    // The coins that it pays.
    int value = 1;
    Ref<ParticleEffect> boneFx;
    Ref<BrenmarPooledPrefab> pooledPrefab;

private:
    void Fly(const Pose& start, const Object& target, float t);

    std::shared_ptr<GameData> _gameData;
};

}  // namespace coil
