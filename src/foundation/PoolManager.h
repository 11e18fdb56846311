#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/BrenmarPooledPrefab.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace coil {

class BrenmarPool;

struct PoolData {
    std::vector<Template<BrenmarPooledPrefab>> prefabs;
};

// Creatures, bones and bills are made once, and taken from and given back to these pools.
class PoolManager : public SceneSingleton<PoolManager> {
public:
    // `e` is a template's prototype or any copy of it.
    BrenmarPooledPrefab& CreateObjectFromPool(const BrenmarPooledPrefab& e, Vec3 position, Quat rotation,
                                              Vec3 localScale);
    BrenmarPooledPrefab& DisableObjectFromPool(BrenmarPooledPrefab& e);
    // Takes every copy back, out of the level that is about to be unloaded, but for those that already
    // stand in the level whose root is `entered`.
    void ClearPool(const Object* entered = nullptr);

    void Wake() override;

    std::map<std::string, Ref<BrenmarPool>> poolDictionary;
    std::shared_ptr<PoolData> data;

private:
    void AddPool(const Template<BrenmarPooledPrefab>& prefab);
    BrenmarPool& PoolOf(const BrenmarPooledPrefab& e) const;
};

}  // namespace coil
