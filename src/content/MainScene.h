#pragma once

#include "content/Content.h"

namespace coil {

// The main scene while it is being built: the places that its parts hang themselves on.
struct MainScene {
    Content& content;
    Scene& scene;
    Object& managers;

    // The layers of the interface, from the bottom up. Each fills the canvas.
    Object& steering;
    Object& screens;
    // The coin counter and the upgrade panel, which stay from one screen to the next.
    Object& panels;
    // Holds the `PopupManager`.
    Object& popups;
    // Flying coins and transitions.
    Object& overlay;

    // The safe area of the in-game screen, once that has been built.
    Ref<Object> hud;
};

void BuildMainScene(Scene& scene, Content& content);

}  // namespace coil
