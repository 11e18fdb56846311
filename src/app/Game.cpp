/*
 * Loads the content first, because the scene builder reads it by reference.
 */
#include "app/Game.h"

#include "content/MainScene.h"

namespace coil {

void OpenGame(Content& content) {
    LoadContent(content);
    World::LoadMainScene([&content](Scene& scene) { BuildMainScene(scene, content); });
}

}  // namespace coil
