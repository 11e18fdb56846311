#pragma once

#include <string>

#include "content/Content.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "platform/anim/Clip.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

// The pieces that things in the world are fitted with.
namespace coil::kit {

template <class Shape>
Shape& AddTrigger(Object& object) {
    Shape& collider = object.Add<Shape>();
    collider.isTrigger = true;
    return collider;
}

// On a child of its own, which the rules may move or set free.
ParticleEffect& AddEffect(Object& parent, StylePtr style, Vec3 at = {});
// Makes the object a canvas that faces the camera, and that no scenery hides.
void AddBillboard(Object& object, float unit);
// Plays the clip round and round.
void Loop(Object& object, Clip clip);

// Gives a template a pool with so many copies made up front. `T` has a `pooledPrefab`, which this fills.
template <class T>
Template<T> Pooled(Content& content, const std::string& id, int copies, typename Template<T>::Builder build) {
    const auto buildCopy = [=](Object& root) -> T& {
        T& made = build(root);
        made.pooledPrefab = root.Add<BrenmarPooledPrefab>();
        made.pooledPrefab->ID = id;
        made.pooledPrefab->initValue = copies;
        return made;
    };
    content.pooled.emplace_back(
        id, [=](Object& root) -> BrenmarPooledPrefab& { return *buildCopy(root).pooledPrefab; });
    return {id, buildCopy};
}

}  // namespace coil::kit
