/*
 * Pays out grants as flying coins. Both grant paths turn a world position into a canvas one and
 * meet in Grant, which launches idle sprites from a fixed pool and credits the rest directly. Each
 * StartFeedback task then moves one sprite over several frames and pays its coin on landing, so
 * the wallet reaches the full sum only when the last one is down.
 */
#include "economy/coins/CoinFeedback.h"

#include "economy/coins/CoinManager.h"
#include "economy/coins/CoinWidget.h"
#include "foundation/UIHelper.h"
#include "foundation/VectorExtensions.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"

namespace coil {
namespace {

constexpr int kMostFlyingCoins = 50;
// Each coin of a grant takes this much longer than the one before, so they land in a stream.
constexpr float kStaggerSeconds = 0.01f;

}  // namespace

void CoinFeedback::Start() {
    _camera = Camera::Main();
    for (int i = 0; i < quantity; ++i) {
        Object& sprite = entryPrefab.Copy({.parent = Owner()});
        sprite.SetActive(false);
        entries.emplace_back(sprite);
    }
}

void CoinFeedback::EarnCoinFromPosition(int quantity, Vec3 position, bool isWorldPosition) {
    GetCoinFromPosition(quantity, isWorldPosition ? ConvertWorldPositionToUIPosition(position) : position);
}

void CoinFeedback::EarnCoinFromPositionFromMeta(int quantity, Vec3 position, bool isWorldPosition) {
    GetCoinFromPositionFromMeta(quantity,
                                isWorldPosition ? ConvertWorldPositionToUIPosition(position) : position);
}

Vec3 CoinFeedback::ConvertWorldPositionToUIPosition(Vec3 worldPosition) const {
    // Without a camera the coins start from the layer's middle.
    return _camera ? UIHelper::ConvertWorldPositionToUIPosition(worldPosition, *canvas, *_camera) : Vec3{};
}

void CoinFeedback::GetCoinFromPosition(int quantity, Vec3 position) {
    Grant(quantity, kMostFlyingCoins, position);
}

void CoinFeedback::GetCoinFromPositionFromMeta(int quantity, Vec3 position) {
    Grant(quantity, quantity, position);
}

void CoinFeedback::Grant(int coins, int mostFlying, Vec3 position) {
    int flying = 0;
    for (const Ref<Object> sprite : entries) {
        // With 120 coins, a limit of 50 and enough idle sprites, 50 fly and 70 are credited below.
        // Zero or a negative number launches and credits nothing.
        if (flying >= std::min(coins, mostFlying)) break;
        if (sprite->IsActive()) continue;
        StartFeedback(sprite, position, finalLocation->LocalPosition(),
                      totalTime + kStaggerSeconds * flying++);
    }
    if (coins > flying) CoinManager::Instance().CreditQuietly(coins - flying);
    Prefs::Save();
}

Task CoinFeedback::StartFeedback(Ref<Object> sprite, Vec3 position, Vec3 finalPosition, float totalTime) {
    sprite->SetActive(true);
    sprite->SetLocalPosition(position);
    const Vec3 waypoint = XYO(position + scatter.InUnitSphere() * static_cast<float>(width));
    for (float t = 0; t < 1;) {
        // The target moves between waypoint and counter along the curve, and the sprite closes in
        // on it by a share that grows with t.
        const Vec3 target = Lerp(waypoint, finalPosition, curve.Evaluate(t));
        sprite->SetLocalPosition(Lerp(sprite->LocalPosition(), target, t));
        t += Time::Delta() / totalTime;
        co_await NextFrame();
    }
    CoinManager::Instance().EarnCoins(1);
    coinWidget->UpdateWidget();
    // Makes the sprite idle again, for a later grant to pick up.
    sprite->SetActive(false);
}

void CoinFeedback::NoCoinsFeedback() {
    coinWidget->UpdateWidget();
}

}  // namespace coil
