/*
 * Turns a placed creature into a record and back, and finds the template that a record's poolID
 * names. The stored transform is local, so it depends on the object's parent.
 */
#include "levels/EnemyConfig.h"

#include "foundation/BrenmarPooledPrefab.h"

namespace coil {

EnemyConfig::EnemyConfig(const BrenmarPooledPrefab& placed)
    : position(placed.Owner().LocalPosition()),
      gameObjectName(placed.Owner().Name()),
      scale(placed.Owner().LocalScale()),
      rotation(placed.Owner().LocalRotation()),
      poolID(placed.ID) {}

void EnemyConfig::ApplyTo(Object& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
    object.SetName(gameObjectName);
}

// The first match wins. The reference points into `prefabs`, so changing that vector can leave it
// dangling.
const Template<BrenmarPooledPrefab>& PrefabData::Find(std::string_view poolID) const {
    const auto found =
        std::ranges::find_if(prefabs, [&](const auto& prefab) { return prefab->ID == poolID; });
    if (found == prefabs.end()) throw Error("No pooled template has the ID \"{}\"", poolID);
    return *found;
}

}  // namespace coil
