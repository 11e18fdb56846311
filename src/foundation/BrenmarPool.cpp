/*
 * Hands out copies of one template and makes more when none is free. `Fill` brings the pool up to
 * `initQuantity`, and `IncreasePool` doubles that target first. New copies start inactive, which
 * is what marks them as free.
 */
#include "foundation/BrenmarPool.h"

namespace coil {

void BrenmarPool::InitPool(Template<BrenmarPooledPrefab> value) {
    prefab = std::move(value);
    Fill();
}

BrenmarPooledPrefab& BrenmarPool::GetObectFromPool(Vec3 position, Quat rotation, Vec3 localScale) {
    Ref<BrenmarPooledPrefab> copy = FirstFree();
    if (!copy) {
        // Growing from 2 to 4 adds two free copies, so the second search finds one. This needs an
        // `initQuantity` above 0, since doubling 0 adds nothing.
        IncreasePool();
        copy = FirstFree();
    }
    Object& object = copy->Owner();
    object.SetPose({position, rotation});
    object.SetLocalScale(localScale);
    object.SetActive(true);
    return *copy;
}

BrenmarPooledPrefab& BrenmarPool::DisableObjectFromPool(BrenmarPooledPrefab& o) {
    o.Owner().SetActive(false);
    return o;
}

void BrenmarPool::IncreasePool() {
    Log::Info("INCREASING POOL OF {}", prefab.Name());
    initQuantity *= 2;
    Fill();
}

BrenmarPooledPrefab& BrenmarPool::CreateObjectInPool() {
    BrenmarPooledPrefab& copy = prefab.Copy({.parent = Owner()});
    pooledObjects.emplace_back(copy);
    return DisableObjectFromPool(copy);
}

// Counts the copies already made, so another call adds only those still lacking.
void BrenmarPool::Fill() {
    while (std::ssize(pooledObjects) < initQuantity) CreateObjectInPool();
}

Ref<BrenmarPooledPrefab> BrenmarPool::FirstFree() const {
    for (const Ref<BrenmarPooledPrefab> copy : pooledObjects) {
        if (!copy->Owner().IsActive()) return copy;
    }
    return {};
}

}  // namespace coil
