#pragma once

#include <vector>

#include "foundation/BrenmarPooledPrefab.h"
#include "platform/scene/Template.h"

namespace coil {

// The copies of one template. A copy is free while its object is inactive.
class BrenmarPool : public Component {
public:
    // Makes the first `initQuantity` copies.
    void InitPool(Template<BrenmarPooledPrefab> value);
    // The first free copy, placed and activated. It keeps its parent.
    BrenmarPooledPrefab& GetObectFromPool(Vec3 position, Quat rotation, Vec3 localScale);
    BrenmarPooledPrefab& DisableObjectFromPool(BrenmarPooledPrefab& o);
    // Doubles the pool.
    void IncreasePool();
    BrenmarPooledPrefab& CreateObjectInPool();

    Template<BrenmarPooledPrefab> prefab;
    int initQuantity = 2;
    std::vector<Ref<BrenmarPooledPrefab>> pooledObjects;

private:
    void Fill();
    Ref<BrenmarPooledPrefab> FirstFree() const;
};

}  // namespace coil
