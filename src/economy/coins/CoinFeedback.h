#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"
#include "platform/scene/Template.h"

namespace coil {

class Camera;
class CoinWidget;
class Rect;

// The layer on which coins fly to the counter. Each is worth one coin when it lands; what cannot fly is
// credited at once. Canvas positions count from the layer's middle.
class CoinFeedback : public SceneSingleton<CoinFeedback> {
public:
    void EarnCoinFromPosition(int quantity, Vec3 position, bool isWorldPosition);
    void EarnCoinFromPositionFromMeta(int quantity, Vec3 position, bool isWorldPosition);
    Vec3 ConvertWorldPositionToUIPosition(Vec3 worldPosition) const;

    // At most 50 coins fly.
    void GetCoinFromPosition(int quantity, Vec3 position);
    // As many fly as there are idle sprites.
    void GetCoinFromPositionFromMeta(int quantity, Vec3 position);
    Task StartFeedback(Ref<Object> sprite, Vec3 position, Vec3 finalPosition, float totalTime);
    void NoCoinsFeedback();

    void Start() override;

    Ref<Rect> canvas;
    Template<Object> entryPrefab;
    // How many sprites there are.
    int quantity = 0;
    // An inactive one is idle.
    std::vector<Ref<Object>> entries;
    Ref<CoinWidget> coinWidget;
    Ref<Object> finalLocation;
    float totalTime = 0.5f;
    Curve curve;
    // How far a coin may swing out before it heads for the counter.
    int width = 300;

private:
    void Grant(int coins, int mostFlying, Vec3 position);

    Ref<Camera> _camera;
    RandomStream scatter{1};
};

}  // namespace coil
