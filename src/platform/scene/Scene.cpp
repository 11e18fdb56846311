/*
 * Creates a parentless object that counts as active only if its scene is live.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Object.h"

namespace coil {

Object& Scene::AddRoot(std::string objectName) {
    Object& root = *new Object(std::move(objectName), *this, nullptr);
    root.activeInScene = live;
    return root;
}

}  // namespace coil
