#pragma once

#include "platform/scene/Scene.h"

namespace coil {

class SnakeCustomization;

// Adds an inactive stage with its own camera and light, on which a snake wriggles in the upper part of the
// screen. The stage is the object of the component returned.
SnakeCustomization& BuildSkinPreview(Scene& scene);

}  // namespace coil
