/*
 * Builds one pool per prefab at wake, keyed by the prefab's ID, and sends each request to the pool
 * with the same ID. Copies that come back are parented to this object, which takes them out of the
 * level they were used in.
 */
#include "foundation/PoolManager.h"

#include "crowd/Eatable.h"
#include "foundation/BrenmarPool.h"

namespace coil {

void PoolManager::Wake() {
    for (const auto& prefab : data->prefabs) Guarded([&] { AddPool(prefab); });
}

void PoolManager::AddPool(const Template<BrenmarPooledPrefab>& prefab) {
    // Both checks come before the component is added, so a rejected prefab leaves neither a pool
    // nor a dictionary entry behind.
    if (poolDictionary.contains(prefab->ID)) {
        throw Error("{} uses the pool identifier {} again", prefab.Name(), prefab->ID);
    }
    if (prefab->initValue < 1) throw Error("The pool of {} must begin with at least one copy", prefab.Name());
    BrenmarPool& pool = Owner().Add<BrenmarPool>();
    pool.initQuantity = prefab->initValue;
    pool.InitPool(prefab);
    poolDictionary[prefab->ID] = pool;
}

BrenmarPool& PoolManager::PoolOf(const BrenmarPooledPrefab& e) const {
    // The search goes by ID alone, which is why a prototype and its copies lead to the same pool.
    const auto found = poolDictionary.find(e.ID);
    if (found == poolDictionary.end()) {
        throw Error("{} has the identifier {}, which has no pool", e.Owner().Name(), e.ID);
    }
    return *found->second;
}

BrenmarPooledPrefab& PoolManager::CreateObjectFromPool(const BrenmarPooledPrefab& e, Vec3 position,
                                                       Quat rotation, Vec3 localScale) {
    return PoolOf(e).GetObectFromPool(position, rotation, localScale);
}

BrenmarPooledPrefab& PoolManager::DisableObjectFromPool(BrenmarPooledPrefab& e) {
    PoolOf(e).DisableObjectFromPool(e).Owner().SetParent(Owner());
    return e;
}

void PoolManager::ClearPool(const Object* entered) {
    for (const Ref<BrenmarPool> pool : Owner().AllInChildren<BrenmarPool>()) {
        for (const Ref<BrenmarPooledPrefab> copy : pool->pooledObjects) {
            Object& object = copy->Owner();
            // Root gives a reference, so with a null `entered` no copy is skipped.
            if (&object.Root() == entered) continue;
            object.SetParent(Owner());
            // Not every pooled copy is eatable, so bones and bills without that component are just
            // parented and switched off.
            if (const Ref<Eatable> eatable = object.Get<Eatable>()) eatable->Reset();
            object.SetActive(false);
        }
    }
}

}  // namespace coil
